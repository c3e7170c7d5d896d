#include "ui/toolkit/UITestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>

namespace
{

class ScreenManager : public testing::Test, protected UIFixture
{
protected:
    ScreenManager()
    {
        for (const char* name : {"ui/a.dulo", "ui/b.dulo", "ui/c.dulo"})
            files.Write(name, EmptyLayout());
    }

    std::unique_ptr<TraceForm> Make(std::string_view layout, std::string name)
    {
        return std::make_unique<TraceForm>(manager, layout, trace, std::move(name));
    }

    /// The active screens by their layouts' initials, bottom first.
    std::string ActiveOrder() const
    {
        std::string order;
        for (const UI::Screen* screen : manager.GetActiveScreens())
            order += static_cast<char>(std::toupper(screen->GetDefinition().GetName()[0]));
        return order;
    }

    std::string trace;
};

TEST_F(ScreenManager, ScreensStackByLayerAndInputReachesTheTopFirst)
{
    auto a = Make("a.dulo", "A"), b = Make("b.dulo", "B"), c = Make("c.dulo", "C");
    b->GetScreen()->SetLayer(100);
    for (const auto* form : {a.get(), b.get(), c.get()})
        manager.ActivateForm(form->GetScreenId());
    manager.Update(0.0f);
    EXPECT_EQ(ActiveOrder(), "ACB");
    EXPECT_EQ(trace, "A+ B+ C+ ");

    trace.clear();
    manager.HandleInput(KeyPress(1));
    EXPECT_EQ(trace, "B? ") << "the top screen is modal";
    b->GetScreen()->SetModal(false);
    c->GetScreen()->SetModal(false);
    trace.clear();
    manager.HandleInput(KeyPress(1));
    EXPECT_EQ(trace, "B? C? A? ");

    trace.clear();
    manager.DeactivateAll();
    manager.Update(0.0f);
    EXPECT_EQ(trace, "A- C- ");
    EXPECT_EQ(ActiveOrder(), "B");
    EXPECT_EQ(log.Count("cScreenManager::DeactivateAll() -- 3 active screens."), 1);
    EXPECT_EQ(log.Count("Deactivated form 'a.dulo'"), 1);
}

TEST_F(ScreenManager, ActivatingTwiceActivatesAgainWithoutASecondEntry)
{
    auto a = Make("a.dulo", "A");
    manager.ActivateForm(a->GetScreenId());
    manager.Update(0.0f);
    manager.DeactivateForm(a->GetScreenId());
    manager.ActivateForm(a->GetScreenId());
    EXPECT_EQ(manager.GetActiveScreens().size(), 1u);
    EXPECT_EQ(trace, "A+ A- A+ ");
    EXPECT_EQ(log.Count("Activating form 'a.dulo'"), 2);
}

TEST_F(ScreenManager, IgnoredDevicesAreNotOfferedInputButAModalScreenStillStopsIt)
{
    auto a = Make("a.dulo", "A"), b = Make("b.dulo", "B");
    manager.ActivateForm(a->GetScreenId());
    manager.ActivateForm(b->GetScreenId());
    manager.Update(0.0f);
    b->GetScreen()->SetIgnoredControllers(1u << 3);
    trace.clear();

    manager.HandleInput(KeyPress(1, 3));
    EXPECT_EQ(trace, "");
    manager.HandleInput(KeyPress(1, 2));
    EXPECT_EQ(trace, "B? ");
    EXPECT_EQ(b->GetController(), 2);
}

TEST_F(ScreenManager, ScreenIdsFollowOneAnotherWhateverTheirKind)
{
    auto a = Make("a.dulo", "A"), missing = Make("missing.dulo", "M"), b = Make("b.dulo", "B");
    EXPECT_GE(a->GetScreenId(), 1000u);
    EXPECT_EQ(missing->GetScreenId(), a->GetScreenId() + 1);
    EXPECT_EQ(b->GetScreenId(), a->GetScreenId() + 2);
}

TEST_F(ScreenManager, NamesWithoutTheLayoutExtensionMakeNullScreensThatNeverStayActive)
{
    for (const char* name : {"options.txt", "menu", "menu.DULO"})
    {
        auto form = Make(name, "N");
        ASSERT_NE(form->GetScreen(), nullptr);
        manager.ActivateForm(form->GetScreenId());
        manager.Update(0.0f);
        EXPECT_TRUE(manager.GetActiveScreens().empty());
        manager.DeactivateForm(form->GetScreenId());
    }
    EXPECT_EQ(log.Count("cScreenManager::LoadScreen( -69746237, 'menu.DULO') -- definition not found"), 1)
        << log.Text();
    EXPECT_EQ(log.Count("-- definition not found"), 3);
    EXPECT_EQ(log.Count("Form 'menu.DULO' is not active!"), 1);
    EXPECT_EQ(trace, "");
}

TEST_F(ScreenManager, AFormDestroyedInItsOwnUpdateIsGoneWhenThatUpdateReturns)
{
    auto a = Make("a.dulo", "A");
    const std::uint32_t id = a->GetScreenId();
    manager.ActivateForm(id);
    manager.Update(0.0f);
    a->onUpdate = [&] { a.reset(); };

    manager.Update(0.0f);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(manager.GetScreen(id), nullptr);
    EXPECT_TRUE(manager.GetActiveScreens().empty());
}

TEST_F(ScreenManager, FormsShareTheirLayoutUntilTheLastScreenGoes)
{
    auto first = Make("a.dulo", "1"), second = Make("a.dulo", "2");
    EXPECT_EQ(manager.LoadedCount(), 1u);
    first.reset();
    manager.Update(0.0f);
    EXPECT_EQ(manager.LoadedCount(), 1u);
    second.reset();
    manager.Update(0.0f);
    EXPECT_EQ(manager.LoadedCount(), 0u);
}

TEST_F(ScreenManager, RawInputReachesTheFormAsTheControllerOfItsDevice)
{
    auto a = Make("a.dulo", "A");
    manager.ActivateForm(a->GetScreenId());
    manager.Update(0.0f);
    manager.HandleInput(KeyPress(1, 4));
    EXPECT_EQ(a->GetController(), 4);

    a->SetController(-1);
    EXPECT_TRUE(a->IsPrimaryUser());
    a->SetController(0);
    EXPECT_FALSE(a->IsPrimaryUser()) << "without an input system the keyboard is the current device";
}

} // namespace
