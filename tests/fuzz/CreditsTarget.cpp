#include "FuzzTarget.h"
#include "HostFiles.h"

#include "screens/frontend/CreditsScreen.h"
#include "support/Folders.h"

namespace
{

const TestFiles* files = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = R"(^credits\.xml$)";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

/// Each kind of line, texts of the string tables beside plain ones, a last line that reaches the largest offset, and a
/// file that ends inside a character.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    return {TextSeed(R"(<?xml version="1.0"?><credits scrollspeed="60">
        <line type="header" height="70" str="#credits_project"/><line type="single" height="50" str="A &amp; B"/>
        <line type="blank" height="-90"/><line type="Double" height="45" str="Left" str2="Right"/>
        <line type="double" height="2147483647" str="Last"/></credits>)"),
            TextSeed(R"(<credits scrollspeed="1"/>)"), TextSeed(ReadTestsFile("util/unfinished_characters.xml"))};
}

/// Each text of the lines that were read is looked up, as the scroll shows them.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    files->Write(sCredits::kFileName, bytes);
    const std::unique_ptr<sCredits> credits = CreditsScreen::ReadCreditsFile();
    if (!credits)
        return;
    for (const sCredits::sCreditLine& line : credits->lines)
    {
        line.str.c_str();
        line.str2.c_str();
    }
}
