#include "platform/audio/FileTable.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SoundFileTable, AReusedFileIsRewoundAndAFullTableStillOpens)
{
    const TestFiles files;
    files.Write("a", "xyz");
    Audio::FileTable table;
    const auto readFirst = [](const Audio::FileTable::File& file) {
        char letter = 0;
        return file && file->Read(&letter, 1) == 1 ? letter : '?';
    };

    // Only the address is kept, to see that a file given back is handed out again.
    const Util::cFileStream* first = nullptr;
    {
        const Audio::FileTable::File file = table.Open("a");
        first = file.get();
    }
    EXPECT_EQ(readFirst(table.Open("a")), 'x');
    EXPECT_EQ(readFirst(table.Open("a")), 'x');
    EXPECT_EQ(table.Open("a").get(), first);
    EXPECT_EQ(table.Open("absent"), nullptr);

    std::vector<Audio::FileTable::File> open;
    while (open.size() <= Audio::FileTable::kCapacity)
        open.push_back(table.Open("a"));
    table.CloseIdleFiles();
    for (const Audio::FileTable::File& file : open)
        EXPECT_EQ(readFirst(file), 'x');
}
