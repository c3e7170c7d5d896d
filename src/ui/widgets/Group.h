#pragma once

#include "ui/WidgetInstance.h"

namespace UI
{

class GroupDefinition;

/// Holds child widgets: places them relative to itself, tints them with its colour and passes input on.
class DuloGroup final : public WidgetInstance
{
public:
    DuloGroup(const GroupDefinition& definition, Screen& screen);
    ~DuloGroup() override;

    AABB GetBounds() const override;
    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;
    void ResetItems() override;

    void AddChild(std::unique_ptr<WidgetInstance> child);

private:
    WidgetList children;
};

} // namespace UI
