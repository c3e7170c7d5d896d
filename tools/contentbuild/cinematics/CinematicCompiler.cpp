#include "contentbuild/cinematics/CinematicCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/ui/LayoutWriter.h"
#include "presentation/cinematics/CinematicFormat.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryWriter.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

using namespace Presentation;

constexpr std::string_view kTimedList = "timed";
const std::vector<std::string_view> kLists = {"at_start", kTimedList, "at_end"};

template <class... Key>
void AllowKeys(const cSourceValue& action, Key... keys)
{
    action.AllowOnly({"kind", "time", "revert", keys...});
}

std::string RectText(const cSourceValue& rect)
{
    const auto at = [&](std::size_t index) { return static_cast<double>(rect.At(index).Float()); };
    return Util::Format("%.9g,%.9g,%.9g,%.9g", at(0), at(1), at(2), at(3));
}

/// The action places the widget and names its movie, so only the subtitles' style is the source's to choose.
void WriteMovieWidget(BinaryWriter& out, const cSourceValue& action)
{
    constexpr float kDefaultFontSize = 24.0f;
    const Layout::sWidgetHeader header{
        .name = "movie", .position = {0.5f, 0.5f}, .size = {1.0f, 1.0f}, .visible = false};
    const Layout::sTextStyle subtitles{
        .horizontal = HorizontalAlignment::Centre,
        .vertical = VerticalAlignment::Bottom,
        .wrapWords = true,
        .colour = UI::kOpaqueWhite,
        .font = action["font"].ShortText(UI::kKeyNameLimit, ""),
        .fontSize = action["font_size"].Float(kDefaultFontSize),
    };
    Layout::WriteMoviePlayer(out, header, "", subtitles, UI::DuloScreenDef::kVersion);
}

void WriteMovieLayout(BinaryWriter& out, const cSourceValue& action)
{
    const bool isCustom = action.Has("to");
    const std::string preset = action["layout"].Text("Fullscreen");
    if (isCustom ? action.Has("layout") : !FindPresetLayout(preset))
        action["layout"].Fail("give either the name of a preset or the rectangle `to`");
    out.WriteString(isCustom ? "Custom" : preset);
    out.WriteF32(action["slide"].Float(0.0f));
    out.WriteString(isCustom ? RectText(action[action.Has("from") ? "from" : "to"]) : "");
    out.WriteString(isCustom ? RectText(action["to"]) : "");
}

void WritePlayMovie(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "movie", "layout", "from", "to", "slide", "hold_last_frame", "font", "font_size");
    out.WriteU32(UI::DuloScreenDef::kVersion);
    out.WriteU32(0); // Unused.
    WriteMovieWidget(out, action);
    out.WriteString(action["movie"].Text());
    WriteMovieLayout(out, action);
    out.WriteBool(action["hold_last_frame"].Bool(false));
}

void WritePlaySound(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "sound", "at", "distance", "filter");
    out.WriteString(action["sound"].Text());
    out.WriteBool(action.Has("at"));
    out.WriteVect2(action["at"].Point({}));
    out.WriteF32(action["distance"].Float(0.0f));
    out.WriteF32(action["filter"].Float(0.0f));
}

void WriteMix(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "mix");
    out.WriteString(action["mix"].Text());
}

void WriteSetVolume(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "level", "duration");
    out.WriteF32(action["level"].Float());
    out.WriteF32(action["duration"].Float(0.0f));
}

void WriteSimEvent(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "event");
    out.WriteString(action["event"].ShortText(kMaxEventNameLength));
}

void WriteRumble(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "duration", "magnitude");
    out.WriteF32(action["duration"].Float());
    out.WriteF32(action["magnitude"].Float());
}

void WriteSwitch(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "on");
    out.WriteBool(action["on"].Bool(true));
}

void WriteQuitLevel(BinaryWriter& out, const cSourceValue& action)
{
    AllowKeys(action, "result");
    out.WriteI32(action["result"].Int());
}

struct sKind
{
    std::string_view name;
    void (*writeBody)(BinaryWriter&, const cSourceValue&);
};

constexpr sKind kKinds[] = {
    {"OverrideMusic", WriteSwitch}, {"PlayMovie", WritePlayMovie},     {"PlaySound", WritePlaySound},
    {"PopAudioMix", WriteMix},      {"PushAudioMix", WriteMix},        {"SetVolume", WriteSetVolume},
    {"SimEvent", WriteSimEvent},    {"ControllerRumble", WriteRumble}, {"HideHUD", WriteSwitch},
    {"PauseSim", WriteSwitch},      {"QuitLevel", WriteQuitLevel},
};

void WriteAction(BinaryWriter& out, const cSourceValue& action)
{
    const auto kind = std::ranges::find(kKinds, action["kind"].Text(), &sKind::name);
    if (kind == std::end(kKinds))
        action["kind"].Fail("is no kind of cinematic action");
    const float time = action.Key() == kTimedList ? action["time"].Float() : 0.0f;
    if (time < 0.0f)
        action["time"].Fail("is negative");

    out.WriteString(kind->name);
    kind->writeBody(out, action);
    out.WriteF32(time);
    out.WriteBool(action["revert"].Bool(false));
}

} // namespace

void CompileCinematic(cBuildJob& job)
{
    if (!job.Stem().starts_with(kCinematicsFolder))
        throw cContentError("a cinematic must lie in the folder " + std::string(kCinematicsFolder));
    const std::vector<cSourceValue> actions = RunLuaSource(job, kLists).declarations;

    BinaryWriter out;
    out.WriteU32(kCinematicVersion);
    out.WriteString(job.Stem().substr(kCinematicsFolder.size()));
    for (const std::string_view list : kLists)
    {
        out.WriteCount(static_cast<std::size_t>(std::ranges::count(actions, list, &cSourceValue::Key)));
        for (const cSourceValue& action : actions)
            if (action.Key() == list)
                WriteAction(out, action);
    }
    job.Write(job.Stem(), out.Bytes());
}

} // namespace ContentBuild
