#include "resources/TextureBankManager.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/StringUtil.h"

#include <mutex>

namespace Rendering
{

std::unique_ptr<TextureBank> TextureBankManager::LoadFromReader(BinaryReader& reader, std::string_view folder)
{
    auto bank = std::make_unique<TextureBank>();
    return bank->Read(reader, folder) ? std::move(bank) : nullptr;
}

const SubTexture* TextureBankManager::FindSubTexture(cHashedString bankName, cHashedString image) const
{
    const std::scoped_lock lock(mutex);
    const auto earliest = banksByName.lower_bound(bankName);
    return earliest != banksByName.end() && earliest->first == bankName ? earliest->second->FindImage(image) : nullptr;
}

const SubTexture* TextureBankManager::FindSubTextureById(cHashedString bankId, cHashedString image) const
{
    const std::scoped_lock lock(mutex);
    const TextureBank* bank = GetById(bankId);
    return bank ? bank->FindImage(image) : nullptr;
}

std::unique_ptr<TextureBank> TextureBankManager::LoadResource(const std::string& name, std::string& path,
                                                              EmptyLoadContext&)
{
    path = name;
    const Util::FileData file = Util::LoadFile(name);
    if (!file)
        return nullptr;

    BinaryReader reader(file.Bytes());
    auto bank = LoadFromReader(reader, Util::GetDirectory(name));
    if (!bank)
        path += Util::Format(": %s", reader.FailureReason());
    return bank;
}

void TextureBankManager::OnLoaded(TextureBank* bank)
{
    banksByName.emplace(bank->GetName(), bank);
}

bool TextureBankManager::CanUnload(TextureBank* bank)
{
    std::erase_if(banksByName, [bank](const auto& entry) { return entry.second == bank; });
    return true;
}

} // namespace Rendering
