#include "FuzzTarget.h"

#include "input/PadInputController.h"
#include "support/TestFiles.h"
#include "util/FileSystem.h"

#include <string>

namespace
{

constexpr const char* kSettingsPath = "users/controller_settings.bin";

const TestFiles* files = nullptr;

} // namespace

const char* const Fuzz::kContentFiles = "";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

/// The file that the pads write when there is none.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    Input::LoadPadBindings();
    const Util::FileData written = Util::LoadFile(kSettingsPath);
    return {Bytes(written.Bytes().begin(), written.Bytes().end())};
}

/// Written as a test's file, without the syncing of a saved one, which would take most of the time.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    files->Write(std::string("../") + kSettingsPath, bytes);
    Input::PadInputController pads;
    pads.SetBindings(Input::LoadPadBindings());
    std::wstring glyphs;
    for (std::size_t control = 0; control < std::size_t(Input::GameControl::None); ++control)
        pads.AppendButtonGlyphs(Input::GameControl(control), glyphs);
    for (int axis = 0; axis < Input::kAxisCount; ++axis)
        pads.AppendAxisGlyphs(Input::Axis(axis), glyphs);
    Input::sControllerState state;
    pads.MergeInto(state);
}
