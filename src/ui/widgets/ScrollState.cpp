#include "ui/widgets/ScrollState.h"

#include <algorithm>

namespace UI
{
namespace
{
constexpr int kNone = -11;
constexpr float kNoAnimationFrames = 1e-6f;
} // namespace

void sScrollState::Reset(const sScrollRows& rows)
{
    first = 0;
    lead = rows.startRow;
    previousSelection = kNone;
    cursorRow = rows.startRow;
    controller.previousError = 0.0f;
    controller.integral = 0.0f;
    controller.value = 0.0f;
    freePosition = 0.0f;
    direction = ScrollDirection::None;
}

void sScrollState::UpdateWindow(const sScrollRows& rows, int count, int selection)
{
    cursorRow = previousSelection == kNone ? std::min(rows.startRow + selection, rows.maxCursorRow)
                                           : FollowSelection(rows, selection);
    SetWindow(rows, count, selection);
}

// Moving the cursor again for a move already followed would push it a second row, and restart the scroll.
void sScrollState::RefreshWindow(const sScrollRows& rows, int count, int selection)
{
    if (previousSelection == kNone)
        cursorRow = std::min(rows.startRow + selection, rows.maxCursorRow);
    SetWindow(rows, count, selection);
}

int sScrollState::FollowSelection(const sScrollRows& rows, int selection)
{
    int cursor = cursorRow - previousSelection + selection;
    const ScrollDirection before = direction;
    if (selection < previousSelection)
    {
        direction = ScrollDirection::Back;
        if (cursor < rows.minCursorRow)
        {
            cursor = rows.minCursorRow;
            StartScroll(rows);
        }
        else
            KeepOrStop(rows, before, cursor);
    }
    else if (selection > previousSelection)
    {
        direction = ScrollDirection::Forward;
        if (cursor > rows.maxCursorRow)
        {
            cursor = rows.maxCursorRow;
            StartScroll(rows);
        }
        else
            KeepOrStop(rows, before, cursor);
    }
    return cursor;
}

// Turning back while more than half of a scroll is left lets the window move instead of the cursor, so the
// animation runs on; later in the scroll the animation is dropped and the cursor moves.
void sScrollState::KeepOrStop(const sScrollRows& rows, ScrollDirection before, int& cursor)
{
    if (before == direction)
        return;
    if (scrollTimer > rows.scrollFrames / 2.0f)
        cursor = cursorRow;
    else
        scrollTimer = 0.0f;
}

void sScrollState::SetWindow(const sScrollRows& rows, int count, int selection)
{
    const int rowsBefore = cursorRow - selection;
    first = rowsBefore > 0 ? 0 : -rowsBefore;
    lead = rowsBefore > 0 ? std::min(rowsBefore, rows.startRow) : 0;
    const int available = rows.rows - lead;
    if (count >= available + first)
    {
        shownRows = available;
        return;
    }
    const int last = count - 1;
    const int pastEndRow = rows.endRow - last - lead + first;
    if (pastEndRow > 0)
        first = std::max(first - pastEndRow, 0);
    shownRows = last - first + 1;
}

void sScrollState::StartScroll(const sScrollRows& rows)
{
    if (rows.scrollFrames <= kNoAnimationFrames)
    {
        scrollTimer = 0.0f;
        return;
    }
    scrollTimer = rows.scrollFrames;
    controller.proportionalGain = rows.scrollGain;
    controller.previousError = 0.0f;
    controller.integral = 0.0f;
    controller.value = rows.itemPitch;
}

sScrollFrame sScrollState::Advance(const sScrollRows& rows, std::uint32_t mode, int count)
{
    if (mode == kScrollFree)
        return FreeFrame(rows, count);
    sScrollFrame frame{first, shownRows, 0.0f};
    if (mode == kScrollStepwise && scrollTimer > 0.0f)
        frame.offset = AnimatedOffset(rows);
    return frame;
}

float sScrollState::AnimatedOffset(const sScrollRows& rows)
{
    const float offset = controller.Update(1.0f / rows.scrollFrames, 0.0f);
    scrollTimer -= 1.0f;
    return direction == ScrollDirection::Back ? -offset : offset;
}

// The window itself stays put: the held direction only shifts what this frame draws. A list whose items do not
// advance along it (a pitch of 0 or less) has nothing to scroll to.
sScrollFrame sScrollState::FreeFrame(const sScrollRows& rows, int count)
{
    sScrollFrame frame{first, shownRows, 0.0f};
    if (rows.itemPitch <= 0.0f)
        return frame;
    const float speed = rows.itemPitch / rows.scrollFrames;
    const float end = static_cast<float>(std::max(count - shownRows, 0)) * rows.itemPitch;
    if (direction == ScrollDirection::Back)
        freePosition = std::max(freePosition - speed, 0.0f);
    else if (direction == ScrollDirection::Forward)
        freePosition = std::min(freePosition + speed, end);
    float remainder = freePosition;
    while (remainder > rows.itemPitch)
    {
        ++frame.first;
        remainder -= rows.itemPitch;
    }
    if (remainder != 0.0f)
        ++frame.shownRows;
    frame.offset = -remainder;
    return frame;
}
} // namespace UI
