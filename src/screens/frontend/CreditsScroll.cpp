#include "screens/frontend/CreditsScreen.h"

#include "ui/WidgetInstance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

/// Scroll units across the screen's height: twice the layout's reference height.
constexpr float kScrollUnitsPerScreen = 1440.0f;
constexpr std::int64_t kLeastDistance = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMostDistance = std::numeric_limits<std::int32_t>::max();

/// The whole units of a step, towards zero, added to the distance. A file's speed may take the distance to the
/// edge of its range, where it stays; a step that is not a number moves nothing.
std::int32_t AddStep(std::int32_t distance, float units)
{
    if (std::isnan(units))
        return distance;
    const float step = std::clamp(units, float(kLeastDistance), float(kMostDistance));
    return std::int32_t(std::clamp(distance + std::int64_t(step), kLeastDistance, kMostDistance));
}

const char* TemplateOf(sCredits::LineType type)
{
    switch (type)
    {
    case sCredits::LineType::Header:
        return "Header";
    case sCredits::LineType::Single:
        return "Single";
    case sCredits::LineType::Double:
        return "Double";
    case sCredits::LineType::Blank:
        break;
    }
    return nullptr;
}

} // namespace

void CreditsScreen::ClearLines()
{
    lineWidgets.clear();
    speedMultiplier = 0.0f;
    scrolledDistance = 0;
    nextLine = 0;
}

bool CreditsScreen::UpdateScroll(float dt)
{
    if (!credits || speedMultiplier <= 0.0f)
        return false;
    // Truncated each update: at 30 units a second and 60 updates a second nothing moves.
    scrolledDistance = AddStep(scrolledDistance, float(credits->scrollSpeed) * dt * speedMultiplier);
    for (auto& line : lineWidgets)
        PlaceLine(*line);
    std::erase_if(lineWidgets, [this](const auto& line) { return HasLeftTheTop(*line); });
    for (; nextLine < credits->lines.size() && scrolledDistance >= credits->lines[nextLine].offset; ++nextLine)
        if (auto line = CreateLineWidget(credits->lines[nextLine]))
            lineWidgets.push_back(std::move(line));
    return nextLine < credits->lines.size() || !lineWidgets.empty();
}

void CreditsScreen::PlaceLine(sLineWidget& line) const
{
    if (UI::WidgetInstance* instance = line.instance.GetInstance())
    {
        const auto above = float(std::int64_t{scrolledDistance} - line.offset);
        const float y = above / kScrollUnitsPerScreen - instance->GetSize().y / 2;
        instance->SetPosition({0.5f, y});
    }
}

bool CreditsScreen::HasLeftTheTop(const sLineWidget& line) const
{
    const UI::WidgetInstance* instance = line.instance.GetInstance();
    return !instance || instance->GetPosition().y - instance->GetSize().y / 2 > 1.0f;
}

std::unique_ptr<CreditsScreen::sLineWidget> CreditsScreen::CreateLineWidget(const sCredits::sCreditLine& line) const
{
    const char* templateName = TemplateOf(line.type);
    auto widget = std::make_unique<sLineWidget>();
    if (!templateName || !BindWidgetFromTemplate(widget->instance, templateName, nullptr))
        return nullptr;
    widget->offset = line.offset;
    const bool isDouble = line.type == sCredits::LineType::Double;
    widget->instance.BindChild(widget->txt, isDouble ? "leftTxt" : "txt");
    widget->txt.SetText(line.str);
    if (isDouble)
    {
        widget->instance.BindChild(widget->rightTxt, "rightTxt");
        widget->rightTxt.SetText(line.str2);
    }
    PlaceLine(*widget);
    return widget;
}
