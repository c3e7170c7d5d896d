#include "FuzzTarget.h"

#include "contentbuild/strings/TipsCompiler.h"
#include "profile/content/TipManager.h"
#include "support/TestFiles.h"
#include "util/BinaryWriter.h"

namespace
{

const TestFiles* files = nullptr;

LocString Tip(const char* text)
{
    return LocString::FromText(text);
}

} // namespace

const char* const Fuzz::kContentFiles = R"(tips\.dat$)";

void Fuzz::SetUp()
{
    files = &KeepUntilExit<TestFiles>();
}

/// Groups of each kind of key, one of them split over two records.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    BinaryWriter writer;
    ContentBuild::WriteTips(writer, {{"Campaign"_hash, {Tip("a"), Tip("b")}},
                                     {"foundry"_hash, {LocString::FromStringID("#tip_1")}},
                                     {"Campaign"_hash, {Tip("c")}}});
    return {writer.TakeBytes()};
}

/// Every group that was read is drawn from, for each mode, past the end of its tips.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    files->Write("tips.dat", bytes);
    TipManager tips;
    tips.Load();
    for (const auto& group : tips.GetGroups())
        for (std::uint32_t mode = 0; mode < 3; ++mode)
            for (std::size_t draw = 0; draw <= group->tips.size(); ++draw)
                tips.GetTip(mode, group->key);
}
