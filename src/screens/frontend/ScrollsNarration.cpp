#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/ScrollsScreen.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

#include <algorithm>

namespace
{

constexpr const char* kBrowserMusic = "tovak/MUSIC/Scroll";
constexpr const char* kNoScroll = "tovak/HUD/NoScroll";
constexpr const char* kNarrationQueue = "narrative";
constexpr std::int32_t kNarrationGapMs = 500;

bool HasNarration(const ScrollsScreen::sEntry& entry)
{
    return entry.collected && !entry.scroll.audio.empty();
}

} // namespace

// Each narration is preceded by a pause, and so is the first entry; an uncollected scroll speaks its absence.
void ScrollsScreen::PlayNarration() const
{
    const ScrollItem* row = SelectedItem();
    if (!row || !FenkSound::Exists())
        return;
    const auto begin = row->entries.begin();
    if (std::none_of(begin, begin + row->count, HasNarration))
        return;
    FenkSound& sound = FenkSound::Instance();
    sound.ReleaseEventQueue();
    for (std::uint32_t n = 0; n < row->count; ++n)
    {
        const sEntry& entry = row->entries[n];
        const bool pause = n == 0 || HasNarration(row->entries[n - 1]);
        const std::string& event = HasNarration(entry) ? entry.scroll.audio : kNoScroll;
        const sCaptionList* captions = HasNarration(entry) ? &entry.scroll.caption : nullptr;
        sound.QueueEvent(kNarrationQueue, captions, event, true, pause ? kNarrationGapMs : 0);
    }
}

void ScrollsScreen::OnRowActivated() const
{
    if (const UI::DuloButton* button = playBtn.Get())
        button->PlayClickSound(false);
    PlayNarration();
}

void ScrollsScreen::OnActivated()
{
    ResetBrowser();
    UpdateCollected();
    RefreshDetails();
    if (FenkSound::Exists())
        FenkSound::Instance().PlayKeyedEvent(kFrontEndMusicKey, kBrowserMusic);
}

void ScrollsScreen::OnDeactivated()
{
    if (!FenkSound::Exists())
        return;
    FenkSound::Instance().ReleaseEventQueue();
    FenkSound::Instance().StopKeyedEvent(kFrontEndMusicKey);
}
