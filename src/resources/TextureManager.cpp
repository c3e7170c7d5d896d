#include "resources/TextureManager.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

namespace Rendering
{
namespace
{

Util::FileData LoadFileOrDefault(const std::string& path)
{
    if (Util::FileData file = Util::LoadFile(path))
        return file;

    Util::FileData fallback = Util::LoadFile(kDefaultTexturePath);
    if (fallback)
        LogError(LogChannel::Load, "Failed to load texture \"%s\", replacing content with \"%s\"", path.c_str(),
                 kDefaultTexturePath);
    return fallback;
}

} // namespace

void TextureManager::DeferDelete(std::unique_ptr<VirtualTexture> texture)
{
    const std::scoped_lock lock(releasedMutex);
    releasedThisFrame.push_back(std::move(texture));
}

void TextureManager::Flush()
{
    const std::scoped_lock lock(releasedMutex);
    releasedLastFrame.clear();
    releasedLastFrame.swap(releasedThisFrame);
}

std::unique_ptr<VirtualTexture> TextureManager::LoadResource(const std::string& name, std::string& path,
                                                             EmptyLoadContext&)
{
    path = name;
    const Util::FileData file = LoadFileOrDefault(name);
    if (!file)
        return nullptr;

    BinaryReader reader(file.Bytes());
    if (auto texture = HWTexture::CreateFromMemory(Util::GetFileName(name), reader))
        return std::make_unique<VirtualTexture>(std::move(texture));

    path += Util::Format(": %s", reader.FailureReason());
    return nullptr;
}

bool TextureManager::CanUnload(VirtualTexture* texture)
{
    DeferDelete(std::unique_ptr<VirtualTexture>(texture));
    return false;
}

} // namespace Rendering
