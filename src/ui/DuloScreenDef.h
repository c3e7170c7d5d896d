#pragma once

#include "ui/Screen.h"
#include "ui/WidgetDefinition.h"

#include <memory>
#include <string_view>
#include <vector>

namespace UI
{

using WidgetDefinitionList = std::vector<std::unique_ptr<WidgetDefinition>>;

/// A loaded layout file: its named templates and its root widgets.
class DuloScreenDef final : public ScreenDef
{
public:
    /// The newest version read.
    static constexpr std::uint32_t kVersion = 4;

    DuloScreenDef(cScreenManager& manager, std::string name) : ScreenDef(&manager, std::move(name)) {}
    /// Of no manager: the context of a widget that is read on its own, as a cinematic's movie is.
    explicit DuloScreenDef(std::string name) : ScreenDef(nullptr, std::move(name)) {}

    std::unique_ptr<Screen> Instantiate() override;
    /// A file that is too new or damaged is logged and leaves the definition empty.
    bool Load(BinaryReader& reader) override;

    /// The first template of that name, ignoring case.
    const WidgetDefinition* FindTemplate(std::string_view templateName) const;

    const WidgetDefinitionList& GetRoots() const { return roots; }
    const WidgetDefinitionList& GetTemplates() const { return templates; }

private:
    bool ReadRecords(sLoadContext& context, WidgetDefinitionList& list);

    WidgetDefinitionList roots;
    WidgetDefinitionList templates;
};

} // namespace UI
