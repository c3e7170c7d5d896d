#include "util/LocString.h"

#include "support/Corruption.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestFiles.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/LocalizationManager.h"
#include "util/LuaObject.h"
#include "util/ResourceManager.h"
#include "util/Serializer.h"

#include <gtest/gtest.h>

using namespace Localizer;

namespace
{

constexpr const char* kLongId = "{0123456789ABCDEF0123456789abcdef}";

std::vector<std::uint8_t> TableBytes(std::initializer_list<std::pair<const char*, const wchar_t*>> texts)
{
    StringTable table;
    for (const auto& [id, text] : texts)
        table[sTextId::Parse(id).value()] = text;
    BinaryWriter writer;
    WriteStringTable(writer, table);
    return writer.TakeBytes();
}

struct Localization : testing::Test
{
    Localization()
    {
        files.Write("localization/english.strings", TableBytes({{"#quit", L"Quit"}, {kLongId, L"Long"}}));
        files.Write("localization/japanese.strings", TableBytes({{"#quit", L"終了"}}));
        files.Write("resmap.lua", "ResourceMap = { japanese = { logo = 'logo_jp' } }");
        manager.emplace();
    }

    TestFiles files;
    std::optional<LocalizationManager> manager;
};

} // namespace

TEST_F(Localization, TextsAndResourcesFollowTheLanguage)
{
    const LocString quit = LocString::FromStringID("#Quit");
    EXPECT_STREQ(quit.c_str(), L"Quit");
    EXPECT_EQ(Util::LocalizedResourceId("logo"_hash), "logo"_hash);

    manager->SetLocale(Locale::Japanese);
    EXPECT_EQ(quit.ToUtf8(), "終了");
    EXPECT_STREQ(LocString::FromStringID(kLongId).c_str(), L"Long");
    EXPECT_EQ(Util::LocalizedResourceId("logo"_hash), "logo_jp"_hash);
    EXPECT_EQ(Util::LocalizedResourceName("Logo"), "logo_jp");

    manager->SetLocale(Locale{99});
    EXPECT_STREQ(quit.c_str(), L"Quit");
}

TEST_F(Localization, LaterFoldersAddAndHideTexts)
{
    files.Write("extra/english.strings", TableBytes({{"#quit", L"Leave"}}));
    manager->AddFolder("extra");
    manager->AddFolder("Localization");
    EXPECT_STREQ(LocString::LocStringByHash("quit"_hash).c_str(), L"Leave");
}

TEST_F(Localization, DataNamesTextsByIdOrHash)
{
    const LuaObject lua = LuaObject::Evaluate(
        "{ id = '#quit', unknown = '#what', plain = 'Quit', hash = " + std::to_string(("quit"_hash).value) + " }");
    const LogCapture log;
    EXPECT_STREQ(LocString::FromLua(lua, "id").c_str(), L"Quit");
    EXPECT_STREQ(LocString::FromLua(lua, "hash").c_str(), L"Quit");
    EXPECT_TRUE(LocString::FromLua(lua, "absent").IsEmpty());
    EXPECT_TRUE(LocString::FromLua(lua, "plain").IsEmpty());
    EXPECT_TRUE(LocString::FromLua(lua, "unknown").IsMissing());
    EXPECT_EQ(log.Count("'Quit' does not reference a localized string"), 1);
    EXPECT_EQ(log.Count("missing string!"), 1);
}

TEST_F(Localization, StoredFormRoundTrips)
{
    for (LocString text : {LocString(), LocString::FromStringID(kLongId), LocString::FromText("né \xF0\x9F\x8C\x99")})
    {
        BinaryWriter writer;
        text.Write(writer);
        cSerializer saver(writer);
        text.Serialize(saver);

        BinaryReader reader(writer.Bytes());
        cSerializer loader(reader);
        LocString first = LocString::FromInt(1);
        first.Serialize(loader);
        EXPECT_TRUE(first == text);
        EXPECT_TRUE(LocString::Read(reader) == text);
    }
}

TEST(LocString, FormatsPrintWhatDoesNotFitAsItStands)
{
    const LocString name = LocString::FromText("Zoë");
    EXPECT_EQ(LocString::Printf(L"%s: %02d/%u %.1f%% %x", name, 3, 10u, 2.25f, 255).ToUtf8(), "Zoë: 03/10 2.2% ff");
    EXPECT_STREQ(LocString::Printf(L"%s %d %n %*d %d %d %", 1, name, 5).c_str(), L"%s %d %n %*d 5 %d %");
    EXPECT_EQ(std::wcslen(LocString::Printf(L"%999d%999d", 1, 2).c_str()), 1024u);
    EXPECT_STREQ(LocString::FromUnsigned64(1ull << 32).c_str(), L"4294967296");
}

TEST(StringTable, SurvivesCorruption)
{
    ExpectSurvivesCorruption(TableBytes({{"#a", L"één"}, {kLongId, L"終了"}}), [](auto bytes) {
        BinaryReader reader(bytes);
        StringTable table;
        return ReadStringTable(reader, table);
    });
}
