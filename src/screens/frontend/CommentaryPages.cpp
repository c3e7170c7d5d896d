#include "screens/frontend/CommentaryPages.h"

#include "util/HashedString.h"
#include "util/LocString.h"

namespace
{

constexpr cHashedString kPageIndicator{0x5CDA7A4Au};

} // namespace

void ShowDescriptionPage(const UI::Label& label, const UI::Label& pageInfo, const UI::Button& moreBtn,
                         std::int32_t page)
{
    UI::DuloLabel* instance = label.Get();
    if (instance)
        instance->SetPage(page);
    pageInfo.SetVisible(false);
    moreBtn.SetVisible(false);
    moreBtn.SetEnabled(false);
    const std::int32_t pages = instance ? instance->GetPageCount() : 0;
    if (pages <= 1)
        return;
    pageInfo.SetVisible(true);
    moreBtn.SetVisible(true);
    moreBtn.SetEnabled(true);
    if (page >= pages)
        instance->SetPage(0);
    pageInfo.SetText(LocString::Format(LocString::LocStringByHash(kPageIndicator), instance->GetPage() + 1, pages));
}

void ShowNextDescriptionPage(const UI::Label& label, const UI::Label& pageInfo, const UI::Button& moreBtn)
{
    const UI::DuloLabel* instance = label.Get();
    ShowDescriptionPage(label, pageInfo, moreBtn, instance ? instance->GetPage() + 1 : 0);
}
