#include "util/Xml.h"

#include "support/Folders.h"

#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>

namespace
{

TEST(Xml, AttributesKeepTheirTextButForReferences)
{
    pugi::xml_document document;
    ASSERT_FALSE(Util::ParseXml("\xEF\xBB\xBF<r a='&amp;&lt;&#65;&#x20AC;' b='x\ty\r\nz'/>", document));
    EXPECT_STREQ(document.child("r").attribute("a").value(), "&<A\xE2\x82\xAC");
    EXPECT_STREQ(document.child("r").attribute("b").value(), "x\ty\r\nz");
}

TEST(Xml, ADamagedTextIsRefusedWithTheLineOfItsFault)
{
    const struct
    {
        std::string_view text;
        int line;
    } cases[] = {
        {"", 1},
        {" \n ", 2},
        {"<a>\n<b>\n</a>", 3},
        {"<a>\n<b x=1/>\n</a>", 2},
        {"<a/>\n<!-- open", 2},
        {{"\xFF\xFE<\0a\0/\0>\0", 10}, 1},
    };
    for (const auto& c : cases)
    {
        pugi::xml_document document;
        const std::optional<Util::sXmlError> error = Util::ParseXml(c.text, document);
        ASSERT_TRUE(error) << c.text;
        EXPECT_FALSE(error->reason.empty());
        EXPECT_EQ(error->line, c.line) << c.text;
    }
}

TEST(Xml, ATextWhoseBytesAreNotUtf8IsRefusedAtTheLineOfTheFirstBadOne)
{
    const struct
    {
        std::string_view text;
        int line;
    } cases[] = {
        {"<a b='\xC3\x28'/>", 1},         // A lead byte without its continuation.
        {"<a>\n\n<b c='\xFF'/></a>", 3},  // A byte that never begins a character.
        {"<a>\n\xED\xA0\x80</a>", 2},     // A surrogate.
        {"<a>\n\xF4\x90\x80\x80</a>", 2}, // Past U+10FFFF.
        {"<a>\n\xE0\x80\xAF</a>", 2},     // Overlong.
        {"<a/>\n<!-- \xF0\x9F\x98", 2},   // Cut short by the end.
        {"\xBF<a/>", 1},                  // A continuation byte alone.
    };
    for (const auto& c : cases)
    {
        pugi::xml_document document;
        const std::optional<Util::sXmlError> error = Util::ParseXml(c.text, document);
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->reason, "a byte that is not UTF-8") << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
    }

    // The last characters before each range that is refused are taken.
    pugi::xml_document document;
    EXPECT_FALSE(
        Util::ParseXml("<a b='\xC3\xA9 \xED\x9F\xBF \xEF\xBF\xBF \xF4\x8F\xBF\xBF \xF0\x9F\x98\x80'/>", document));
}

// The file ends, inside an unfinished declaration, in lead bytes of UTF-8 whose continuation bytes are missing. The
// parser must stop at the end of the text whatever follows it in memory: nothing (a block of exactly the file's size,
// which the address sanitizer guards) or bytes that are not zero.
TEST(Xml, UnfinishedCharactersAtTheEndAreRefusedWithoutReadingPastIt)
{
    const std::string file = ReadTestsFile("util/unfinished_characters.xml");
    ASSERT_EQ(file.size(), 1166u);

    const auto exact = std::make_unique_for_overwrite<char[]>(file.size());
    file.copy(exact.get(), file.size());
    const std::string padded = file + std::string(64, '\xD3');

    for (const std::string_view text :
         {std::string_view(exact.get(), file.size()), std::string_view(padded).substr(0, file.size())})
    {
        pugi::xml_document document;
        EXPECT_TRUE(Util::ParseXml(text, document));
    }
}

} // namespace
