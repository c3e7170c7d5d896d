#include "contentbuild/ui/LayoutWriter.h"
#include "support/Corruption.h"
#include "support/EveryWidgetKind.h"
#include "ui/DuloScreen.h"
#include "ui/DuloScreenDef.h"
#include "ui/WidgetDefinitions.h"
#include "ui/toolkit/UITestSupport.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <gtest/gtest.h>

namespace
{

using namespace ContentBuild;

class Layout : public testing::Test, protected UIFixture
{
protected:
    /// A definition read from the bytes, as the manager reads a file.
    std::unique_ptr<UI::DuloScreenDef> Read(std::span<const std::uint8_t> bytes, std::string name = "test.dulo")
    {
        auto definition = std::make_unique<UI::DuloScreenDef>(manager, std::move(name));
        BinaryReader reader(bytes);
        loaded = definition->Load(reader);
        return definition;
    }

    template <class Kind>
    static const Kind& Root(const UI::DuloScreenDef& definition, std::size_t index = 0)
    {
        return dynamic_cast<const Kind&>(*definition.GetRoots().at(index));
    }

    bool loaded = false;
};

TEST_F(Layout, EveryKindIsReadWithItsFields)
{
    const auto definition = Read(CompileLayout(kEveryWidgetKind));
    ASSERT_TRUE(loaded) << log.Text();
    const auto& all = Root<UI::GroupDefinition>(*definition);
    ASSERT_EQ(all.children.size(), 15u);
    const std::uint32_t kinds[] = {1, 2, 3, 4, 5, 7, 8, 10, 13, 14, 15, 16, 18, 19, 20};
    for (std::size_t i = 0; i < all.children.size(); ++i)
        EXPECT_EQ(static_cast<std::uint32_t>(all.children[i]->TypeId()), kinds[i]) << all.children[i]->name;

    const auto& button = dynamic_cast<const UI::ButtonDefinition&>(*all.children[0]);
    EXPECT_EQ(button.navigation.neighbours[3], "all.c");
    ASSERT_EQ(button.navigation.bindings.size(), 1u);
    EXPECT_EQ(button.navigation.bindings[0].key, 11u);
    EXPECT_EQ(button.navigation.bindings[0].action, "click"_hash);
    EXPECT_EQ(button.clickSound, "ding");
    EXPECT_EQ(button.stateStyles.at(0).fontSize, 30.0f);
    EXPECT_EQ(dynamic_cast<const UI::NumericSpinnerDefinition&>(*all.children[1]).minimum, -2);
    EXPECT_EQ(dynamic_cast<const UI::LabelDefinition&>(*all.children[3]).textStyle.rightInset, 0.02f);
    EXPECT_EQ(dynamic_cast<const UI::MoviePlayerDefinition&>(*all.children[5]).movie, "m.bik");
    EXPECT_EQ(dynamic_cast<const UI::AnimDefinition&>(*all.children[10]).initialState, "idle"_hash);
    EXPECT_EQ(dynamic_cast<const UI::InstanceDefinition&>(*all.children[11]).templateName, "row");
    EXPECT_EQ(dynamic_cast<const UI::GridDefinition&>(*all.children[14]).columns, 3u);
    EXPECT_NE(dynamic_cast<const UI::ButtonDefinition*>(all.children[4].get()), nullptr) << "a check box is a button";
    EXPECT_NE(definition->FindTemplate("ROW"), nullptr);
}

TEST_F(Layout, TheFactoryMakesEachKindUnderItsOwnNumberAndNothingElse)
{
    const UI::WidgetDefinitionFactory& factory = manager.GetWidgetFactory();
    for (const std::uint32_t id : {1, 2, 3, 4, 5, 7, 8, 10, 13, 14, 15, 16, 18, 19, 20})
    {
        const auto made = factory.Create(id);
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(static_cast<std::uint32_t>(made->TypeId()), id);
        EXPECT_EQ(made->scale, (Vect2{1.0f, 1.0f}));
        EXPECT_TRUE(made->visible);
    }
    for (const std::uint32_t id : {0, 6, 9, 11, 12, 17, 21})
        EXPECT_EQ(factory.Create(id), nullptr) << id;
}

TEST_F(Layout, AScrollListsRowsAreForcedIntoOrder)
{
    const auto definition = Read(CompileLayout(R"(
        scroll_list{ rows = 4, start_row = 5, end_row = 9, min_cursor_row = 0, max_cursor_row = 9, scroll_frames = 0,
                     orientation = "vertical", item_height = 0.1, item_spacing = 0.02 }
        scroll_list{ rows = 6, start_row = 2, end_row = 1, min_cursor_row = 5, max_cursor_row = 3, scroll_frames = 4 })"));
    const auto& first = Root<UI::ScrollListDefinition>(*definition);
    EXPECT_EQ(first.startRow, 4u);
    EXPECT_EQ(first.endRow, 4u);
    EXPECT_EQ(first.minCursorRow, 4u);
    EXPECT_EQ(first.maxCursorRow, 4u);
    EXPECT_EQ(first.scrollFrames, 1e-6f);
    EXPECT_FLOAT_EQ(first.itemPitch, 0.12f);

    const auto& second = Root<UI::ScrollListDefinition>(*definition, 1);
    EXPECT_EQ(second.endRow, 2u);
    EXPECT_EQ(second.maxCursorRow, 2u);
    EXPECT_EQ(second.minCursorRow, 2u);
}

TEST_F(Layout, AVersionThreeTextStyleHasNoInsets)
{
    constexpr std::string_view kLabel = R"(label{ style = { insets = { 0.1, 0.2 } } })";
    const std::vector<std::uint8_t> current = CompileLayout(kLabel, 4), older = CompileLayout(kLabel, 3);
    EXPECT_EQ(current.size(), older.size() + 8);

    EXPECT_EQ(Root<UI::LabelDefinition>(*Read(current)).textStyle.leftInset, 0.1f);
    const auto definition = Read(older);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Root<UI::LabelDefinition>(*definition).textStyle.leftInset, 0.0f);
    EXPECT_EQ(Root<UI::LabelDefinition>(*definition).textStyle.rightInset, 0.0f);
}

TEST_F(Layout, ANewerVersionIsLoggedAndMakesAScreenWithoutWidgets)
{
    std::vector<std::uint8_t> bytes = CompileLayout(R"(label{ name = "l" })");
    bytes[0] = 5;
    files.Write("ui/v5.dulo", bytes);
    UI::Form form(manager);
    UI::Screen* screen = form.LoadScreen("v5.dulo");
    EXPECT_EQ(log.Count("DuloScreenDef::Load('v5.dulo') -- expected version 4, got 5"), 1) << log.Text();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(static_cast<UI::DuloScreen*>(screen)->GetRoots().empty());
}

/// A group record holding `inner`, which is a record or nothing.
std::vector<std::uint8_t> GroupRecord(std::span<const std::uint8_t> inner)
{
    BinaryWriter out;
    out.WriteU32(static_cast<std::uint32_t>(UI::WidgetType::Group));
    ContentBuild::Layout::WriteHeader(out, {.name = "g"});
    out.WriteU32(inner.empty() ? 0 : 1);
    out.WriteBytes(inner);
    return out.TakeBytes();
}

std::vector<std::uint8_t> LayoutOfRoot(std::span<const std::uint8_t> record)
{
    BinaryWriter out;
    out.WriteU32(UI::DuloScreenDef::kVersion);
    out.WriteU32(0);
    out.WriteU32(1);
    out.WriteBytes(record);
    return out.TakeBytes();
}

TEST_F(Layout, GroupsNestAtMostSixtyFourDeep)
{
    std::vector<std::uint8_t> nested;
    for (int depth = 1; depth <= 64; ++depth)
        nested = GroupRecord(nested);
    Read(LayoutOfRoot(nested));
    EXPECT_TRUE(loaded);

    const auto definition = Read(LayoutOfRoot(GroupRecord(nested)), "deep.dulo");
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(definition->GetRoots().empty());
    EXPECT_EQ(log.Count("DuloScreenDef::Load('deep.dulo') -- groups nested too deep"), 1) << log.Text();
}

TEST_F(Layout, AnUnknownKindOrANameTooLongFailsTheFile)
{
    std::vector<std::uint8_t> unknown = CompileLayout(R"(label{ name = "a" }  label{ name = "b" })");
    unknown[12] = 6;
    EXPECT_TRUE(Read(unknown, "unknown.dulo")->GetRoots().empty());
    EXPECT_EQ(log.Count("DuloScreenDef::Load('unknown.dulo') -- unknown widget type"), 1) << log.Text();

    BinaryWriter instance;
    instance.WriteU32(static_cast<std::uint32_t>(UI::WidgetType::Instance));
    ContentBuild::Layout::WriteHeader(instance, {});
    instance.WriteU8(64);
    instance.Write(std::string(64, 'x').data(), 64);
    EXPECT_TRUE(Read(LayoutOfRoot(instance.Bytes()), "long.dulo")->GetRoots().empty());
    EXPECT_EQ(log.Count("DuloScreenDef::Load('long.dulo') -- name too long"), 1) << log.Text();
}

TEST_F(Layout, DamagedFilesFailWithOneLineAndAnEmptyDefinitionAndAskForNoMoreThanTheirSize)
{
    const std::vector<std::uint8_t> good = CompileLayout(kEveryWidgetKind);
    const auto load = [&](std::span<const std::uint8_t> bytes) {
        log.Clear(); // Keeping its room, so that only the reader's own allocations count.
        const auto definition = Read(bytes);
        if (!loaded)
        {
            EXPECT_TRUE(definition->GetRoots().empty() && definition->GetTemplates().empty());
            EXPECT_EQ(log.lines.size(), 1u) << log.Text();
        }
        definition->Instantiate(); // Which uses what was read.
        return loaded;
    };
    ExpectSurvivesCorruption(good, load, {.maxAllocation = good.size()});
}

} // namespace
