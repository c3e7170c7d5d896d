#pragma once

#include "presentation/cameras/PIDcontroller.h"

#include <cstdint>

namespace UI
{
/// The row settings of a scroll list, taken from its definition once they are in order.
struct sScrollRows
{
    int rows = 0;
    int startRow = 0;
    int endRow = 0;
    int minCursorRow = 0;
    int maxCursorRow = 0;
    float scrollFrames = 1e-6f;
    float scrollGain = 0.0f;
    float itemPitch = 0.0f;
};

/// Which way a scroll list last moved its selection or is held to scroll.
enum class ScrollDirection : std::int32_t
{
    None = 0,
    Back = 1,
    Forward = 2,
};

/// The part of a window that one frame draws: its first item, its rows in use and how far they are shifted.
struct sScrollFrame
{
    int first = 0;
    int shownRows = 0;
    float offset = 0.0f;
};

/// Which items a scroll list shows, where its cursor stands and how far its scroll animation has come.
struct sScrollState
{
    /// Back to the top with nothing selected and nothing moving.
    void Reset(const sScrollRows& rows);
    /// Moves the cursor with the selection, scrolling once it leaves its band of rows.
    void UpdateWindow(const sScrollRows& rows, int count, int selection);
    /// Lays the window out again for a selection that has not moved, as when an item is added.
    void RefreshWindow(const sScrollRows& rows, int count, int selection);
    void StartScroll(const sScrollRows& rows);
    /// Advances the animation by one drawn frame of the given scroll mode and says what to draw.
    sScrollFrame Advance(const sScrollRows& rows, std::uint32_t mode, int count);

    sPIDcontroller controller;
    ScrollDirection direction = ScrollDirection::None;
    float scrollTimer = 0.0f;
    float freePosition = 0.0f;
    int first = 0;
    int lead = 0;
    int shownRows = 0;
    int previousSelection = -11;
    int cursorRow = 0;

private:
    int FollowSelection(const sScrollRows& rows, int selection);
    void KeepOrStop(const sScrollRows& rows, ScrollDirection before, int& cursor);
    void SetWindow(const sScrollRows& rows, int count, int selection);
    float AnimatedOffset(const sScrollRows& rows);
    sScrollFrame FreeFrame(const sScrollRows& rows, int count);
};

/// Scroll modes of a list: stepwise with the eased animation, free while a direction is held; others step at once.
constexpr std::uint32_t kScrollStepwise = 0;
constexpr std::uint32_t kScrollFree = 1;
} // namespace UI
