#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <cstdint>

/// Shows one page of a description that may run over several boxes: the page indicator and the more button appear
/// only when there is more than one page, and a page past the last is the first.
void ShowDescriptionPage(const UI::Label& label, const UI::Label& pageInfo, const UI::Button& moreBtn,
                         std::int32_t page);
/// The page after the label's current one, round to the first.
void ShowNextDescriptionPage(const UI::Label& label, const UI::Label& pageInfo, const UI::Button& moreBtn);
