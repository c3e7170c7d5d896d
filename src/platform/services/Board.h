#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Services
{

using UserId = std::uint64_t;

struct sBoardRow
{
    UserId user = 0;
    std::int32_t score = 0;
    std::vector<std::int32_t> details;
};

/// One leaderboard's rows in rank order: higher scores first, equal scores in the order of their upload.
/// Its file is "BRD1", a u32 row count, and for each row a u64 user id, an i32 score, a u32 detail count
/// (at most `kMaxDetails`) and the i32 details.
class cBoard
{
public:
    static constexpr std::size_t kMaxDetails = 64;

    /// False, with the board left empty, when the bytes are not a whole board file.
    bool Read(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> Write() const;

    /// Keeps the better of the user's scores. False when the upload changes nothing: the user already holds a
    /// score at least as good.
    bool Upload(UserId user, std::int32_t score, std::span<const std::int32_t> details);

    /// The index of the user's row, or -1.
    int Find(UserId user) const;

    const std::vector<sBoardRow>& Rows() const { return rows; }
    void Add(sBoardRow row) { rows.push_back(std::move(row)); }

private:
    std::vector<sBoardRow> rows;
};

/// The store's service that holds the boards, and a board's file there: any name makes a plain file name, and
/// names that differ in case stay apart.
inline constexpr std::string_view kBoardsService = "leaderboards";
std::string BoardFileName(std::string_view name);

} // namespace Services
