#include "FuzzTarget.h"
#include "HostFiles.h"

#include "resources/BitmapFont.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureManager.h"
#include "support/Folders.h"
#include "support/TestFiles.h"

namespace
{

/// The managers that a font loads its pages through, and the file it is read from.
struct sManagers
{
    TestFiles files;
    Rendering::TextureManager textures;
    BitmapFontManager fonts;
};

sManagers* managers = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(\.fnt$)";

void Fuzz::SetUp()
{
    managers = &KeepUntilExit<sManagers>();
}

/// A file that ends inside a character.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {TextSeed(ReadTestsFile("util/unfinished_characters.xml"))};
}

void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    managers->files.Write("fonts/fuzz.fnt", bytes);
    BitmapFont::ReadFnt("fuzz", "fonts/fuzz.fnt");
}
