#pragma once

#include "ui/WidgetInstance.h"

namespace UI
{

class ListBoxDefinition;

/// A plain container whose children are bound into it at run time; drawn and fed input like a group, but
/// untinted by its own colour.
class DuloListBox final : public WidgetInstance
{
public:
    DuloListBox(const ListBoxDefinition& definition, Screen& screen);
    ~DuloListBox() override;

    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;

private:
    WidgetList children;
};

} // namespace UI
