#include "platform/services/Board.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <algorithm>

namespace Services
{
namespace
{

constexpr std::string_view kMagic = "BRD1";
constexpr std::size_t kSmallestRow = sizeof(UserId) + 2 * sizeof(std::uint32_t);

bool ReadRow(BinaryReader& reader, sBoardRow& row)
{
    row.user = reader.ReadU64();
    row.score = reader.ReadI32();
    const std::uint32_t count = reader.ReadCount(sizeof(std::int32_t));
    if (count > cBoard::kMaxDetails)
        return reader.Fail("too many details");
    row.details.resize(count);
    for (std::int32_t& detail : row.details)
        detail = reader.ReadI32();
    return reader.Ok();
}

} // namespace

bool cBoard::Read(std::span<const std::uint8_t> bytes)
{
    rows.clear();
    BinaryReader reader(bytes);
    reader.ExpectMagic(kMagic);
    std::vector<sBoardRow> read(reader.ReadCount(kSmallestRow));
    for (sBoardRow& row : read)
        if (!ReadRow(reader, row))
            return false;
    if (!reader.Ok() || !reader.AtEnd())
        return false;
    rows = std::move(read);
    return true;
}

std::vector<std::uint8_t> cBoard::Write() const
{
    BinaryWriter writer;
    writer.WriteMagic(kMagic);
    writer.WriteCount(rows.size());
    for (const sBoardRow& row : rows)
    {
        writer.WriteU64(row.user);
        writer.WriteI32(row.score);
        writer.WriteCount(row.details.size());
        for (const std::int32_t detail : row.details)
            writer.WriteI32(detail);
    }
    return writer.TakeBytes();
}

std::string BoardFileName(std::string_view name)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string file;
    for (const char c : name)
        file.append({kDigits[static_cast<unsigned char>(c) >> 4], kDigits[static_cast<unsigned char>(c) & 15]});
    return file + ".brd";
}

int cBoard::Find(UserId user) const
{
    const auto found = std::ranges::find(rows, user, &sBoardRow::user);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

bool cBoard::Upload(UserId user, std::int32_t score, std::span<const std::int32_t> details)
{
    const int earlier = Find(user);
    if (earlier >= 0 && rows[static_cast<std::size_t>(earlier)].score >= score)
        return false;
    if (earlier >= 0)
        rows.erase(rows.begin() + earlier);

    sBoardRow row{user, score, {details.begin(), details.begin() + std::min(details.size(), kMaxDetails)}};
    // After every row at least as good: ties rank by the earlier upload.
    const auto place = std::ranges::upper_bound(rows, score, std::greater<>(), &sBoardRow::score);
    rows.insert(place, std::move(row));
    return true;
}

} // namespace Services
