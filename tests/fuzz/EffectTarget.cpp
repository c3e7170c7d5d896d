#include "FuzzTarget.h"

#include "animation/AnimationManager.h"
#include "fx/EffectServices.h"
#include "fx/FXObjectData.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"
#include "util/ThreadManager.h"

namespace
{

/// What the effect's nodes look up: textures, fonts, animations, other effects.
struct sEffectManagers
{
    TestFiles files;
    Rendering::TextureManager textures;
    Rendering::TextureBankManager banks;
    BitmapFontManager fonts;
    ThreadManager threads;
    Animation::cAnimationManager animations;
    FX::sEffectServices services;
};

} // namespace

const char* const Fuzz::kContentFiles = R"(\.fx$)";

void Fuzz::SetUp()
{
    KeepUntilExit<sEffectManagers>();
}

std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    FX::LoadFX(reader);
}
