#include "contentbuild/ui/LayoutCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/ui/SourceRecords.h"
#include "contentbuild/ui/WidgetKinds.h"
#include "util/BinaryWriter.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

using namespace Layout;

constexpr std::string_view kLayoutSuffix = ".dulo";

/// The widgets of a layout: those listed in `templates`, and those that no other widget holds.
struct sLayoutWidgets
{
    std::vector<std::size_t> templates;
    std::vector<std::size_t> roots;
};

std::vector<bool> HeldWidgets(std::span<const cSourceValue> widgets)
{
    std::vector<bool> held(widgets.size());
    for (const cSourceValue& widget : widgets)
        for (const cSourceValue& child : widget["children"].Items())
            if (const std::optional<std::size_t> index = DeclarationReference(child); index && *index < held.size())
                held[*index] = true;
    return held;
}

sLayoutWidgets FindLayoutWidgets(const sLuaSource& source)
{
    sLayoutWidgets found;
    std::vector<bool> placed = HeldWidgets(source.declarations);
    for (const cSourceValue& entry : source.globals["templates"].Items())
    {
        const std::optional<std::size_t> index = DeclarationReference(entry);
        if (!index || *index >= placed.size())
            entry.Fail("expected a widget, such as group{ ... }");
        found.templates.push_back(*index);
        placed[*index] = true;
    }
    for (std::size_t index = 0; index < placed.size(); ++index)
        if (!placed[index])
            found.roots.push_back(index);
    return found;
}

std::uint32_t LayoutVersion(const cSourceValue& globals, std::uint32_t fallback)
{
    const cSourceValue& version = globals["version"];
    const std::uint32_t chosen = Unsigned(version, fallback);
    if (chosen < kOldestVersion || chosen > UI::DuloScreenDef::kVersion)
        version.Fail("a layout's version is " + std::to_string(kOldestVersion) + " or " +
                     std::to_string(UI::DuloScreenDef::kVersion));
    return chosen;
}

/// Screens find templates by name, in any case, so each needs one of its own.
std::string TemplateName(const std::vector<std::string>& earlier, const cSourceValue& widget)
{
    const cSourceValue& name = widget["name"];
    const std::string lowered = Util::ToLowerCopy(name.Text(""));
    if (lowered.empty())
        widget.Fail("a template needs a name");
    if (std::ranges::any_of(earlier, [&](const std::string& known) { return Util::ToLowerCopy(known) == lowered; }))
        name.Fail("another template has this name");
    return name.Text();
}

void WriteRecords(sLayoutWriting& layout, BinaryWriter& out, const std::vector<std::size_t>& widgets)
{
    out.WriteCount(widgets.size());
    for (const std::size_t index : widgets)
        WriteWidgetRecord(layout, out, layout.widgets[index]);
}

std::vector<std::uint8_t> WriteLayout(const sLuaSource& source, std::uint32_t version)
{
    const sLayoutWidgets widgets = FindLayoutWidgets(source);
    sLayoutWriting layout{.version = LayoutVersion(source.globals, version), .widgets = source.declarations};
    for (const std::size_t index : widgets.templates)
        layout.templateNames.push_back(TemplateName(layout.templateNames, source.declarations[index]));

    BinaryWriter out;
    out.WriteU32(layout.version);
    WriteRecords(layout, out, widgets.templates);
    WriteRecords(layout, out, widgets.roots);
    return out.TakeBytes();
}

} // namespace

void CompileLayout(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, ConstructorNames(), DeclarationCalls::ReturnReference);
    job.Write(job.Stem() + std::string(kLayoutSuffix), WriteLayout(source, UI::DuloScreenDef::kVersion));
}

std::vector<std::uint8_t> CompileLayoutText(std::string_view text, std::uint32_t version, const std::string& path)
{
    return WriteLayout(RunLuaText(text, path, ConstructorNames(), DeclarationCalls::ReturnReference), version);
}

} // namespace ContentBuild
