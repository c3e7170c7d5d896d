#include "screens/campaign/ObjectivesList.h"
#include "screens/frontend/FrontEndStage.h"
#include "sim/scripting/Objective.h"
#include "support/Folders.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

constexpr Colour32 kGrey{127, 127, 127, 255};
constexpr Colour32 kRed{255, 0, 0, 255};
constexpr Colour32 kWhite{255, 255, 255, 255};

/// The map dialog's layout, which holds the list's rows and its popup row, shown by a form of its own.
class ListForm final : public UI::Form
{
public:
    ListForm(cUIHost& host, const TestFiles& files) : UI::Form(host.GetManager())
    {
        std::ostringstream map;
        map << std::ifstream(ContentFolder() + "/ui/MapDialog.layout.lua").rdbuf();
        InstallLayout(files, "objectiveslist.dulo", map.str());
        LoadScreen("objectiveslist.dulo");
    }
};

Sim::sObjective MakeObjective(const char* name, Sim::ObjectiveState state)
{
    Sim::sObjective objective;
    objective.name = cHashedString(name);
    objective.description = LocString::FromText(name);
    objective.state = state;
    objective.active = objective.visible = true;
    return objective;
}

class ObjectivesList : public ::testing::Test
{
protected:
    ObjectivesList() : form(*stage.host, stage.files) { list.Bind(form); }

    struct sRow
    {
        std::wstring text;
        Colour32 colour;
        bool struck = false;
        bool sealIcon = false;
    };

    sRow Row(std::uint32_t index) const
    {
        const std::string path = "obj" + std::to_string(index);
        const auto& label = dynamic_cast<const UI::DuloLabel&>(FrontEndStage::Find(form, (path + ".labelTxt").c_str()));
        const auto& icon =
            dynamic_cast<const UI::DuloImage&>(FrontEndStage::Find(form, (path + ".icon.image").c_str()));
        return {label.GetText().c_str(), label.GetTextColour(),
                FrontEndStage::Find(form, (path + ".strikeImg").c_str()).IsVisible(), icon.HasLoadedTextures()};
    }
    bool RowShown(std::uint32_t index) const
    {
        return FrontEndStage::Find(form, ("obj" + std::to_string(index)).c_str()).IsVisible();
    }

    FrontEndStage stage;
    ListForm form;
    HudObjectives list;
};

TEST_F(ObjectivesList, FinishedObjectivesStayFiveSecondsButSealsStayForGood)
{
    Sim::sObjective counted = MakeObjective("Open the gates", Sim::ObjectiveState::Complete);
    counted.count = counted.progress = 3;
    Sim::sObjective seal = MakeObjective("Unseen", Sim::ObjectiveState::Failed);
    seal.optional = true;
    seal.icon = "seals/ghost.tex";
    Sim::sObjective open = MakeObjective("Leave by the cranes", Sim::ObjectiveState::Open);
    const std::vector<const Sim::sObjective*> objectives{&counted, &seal, &open};

    for (int call = 1; call <= 5; ++call)
    {
        list.Update(1.0f, objectives);
        const sRow first = Row(0);
        EXPECT_EQ(first.text, L"Open the gates (3 / 3)") << call;
        EXPECT_EQ(first.colour, kGrey) << call;
        EXPECT_TRUE(first.struck) << call;
        EXPECT_FALSE(RowShown(2)) << "the new objective waits in the popup";
    }
    list.Update(1.0f, objectives);
    const sRow sealRow = Row(0);
    EXPECT_EQ(sealRow.text, L"Unseen");
    EXPECT_EQ(sealRow.colour, kRed);
    EXPECT_FALSE(sealRow.struck);
    EXPECT_TRUE(sealRow.sealIcon);
    EXPECT_FALSE(RowShown(1)) << "the popup holds the new objective for five seconds after it began";
    list.Update(1.0f, objectives);
    ASSERT_TRUE(RowShown(1));
    EXPECT_EQ(Row(1).text, L"Leave by the cranes");
    EXPECT_EQ(Row(1).colour, kWhite);
    EXPECT_FALSE(RowShown(2));
    for (int call = 0; call < 20; ++call)
        list.Update(1.0f, objectives);
    EXPECT_EQ(Row(0).text, L"Unseen");
}

TEST_F(ObjectivesList, EachNewObjectiveIsPresentedForItsFiveSecondsWhileTheNextWaitsForIt)
{
    Sim::sObjective first = MakeObjective("First", Sim::ObjectiveState::Open);
    Sim::sObjective second = MakeObjective("Second", Sim::ObjectiveState::Open);
    const std::vector<const Sim::sObjective*> objectives{&first, &second};
    list.Update(1.0f, objectives);
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/objective_new"});
    EXPECT_TRUE(list.GetPopup().IsShowing(first.name));
    EXPECT_FALSE(RowShown(0));
    // However many objectives wait for it, the popup's clock runs once a call.
    for (int call = 0; call < 5; ++call)
        list.Update(1.0f, objectives);
    EXPECT_FALSE(RowShown(0));
    EXPECT_TRUE(list.GetPopup().IsShowing(first.name));
    list.Update(1.0f, objectives);
    ASSERT_TRUE(RowShown(0));
    EXPECT_EQ(Row(0).text, L"First");
    EXPECT_TRUE(list.GetPopup().IsShowing(second.name));
    EXPECT_EQ(stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/objective_new"});
    for (int call = 0; call < 6; ++call)
        list.Update(1.0f, objectives);
    EXPECT_EQ(Row(1).text, L"Second");
    EXPECT_FALSE(list.GetPopup().IsShowingAny());
    EXPECT_EQ(Row(0).text, L"First") << "each was presented once";
}

TEST_F(ObjectivesList, TheStrikeOfAFinishedObjectiveRunsThroughItsWordsAlone)
{
    Sim::sObjective done = MakeObjective("Leave the watch unharmed", Sim::ObjectiveState::Complete);
    list.Update(1.0f, std::vector<const Sim::sObjective*>{&done});
    ASSERT_TRUE(Row(0).struck);
    const auto& label = dynamic_cast<const UI::DuloLabel&>(FrontEndStage::Find(form, "obj0.labelTxt"));
    const UI::WidgetInstance& strike = FrontEndStage::Find(form, "obj0.strikeImg");
    const float textLeft = label.GetAbsolutePosition().x - label.GetSize().x / 2;
    EXPECT_NEAR(strike.GetAbsolutePosition().x - strike.GetSize().x / 2, textLeft, 1e-5f);
    EXPECT_NEAR(strike.GetSize().x, label.GetTextExtent().x, 1e-5f);
    EXPECT_LT(strike.GetSize().x, label.GetSize().x * 0.9f) << "shorter than the row";
}

} // namespace
