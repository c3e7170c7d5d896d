#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Net
{

enum class RequestCode : std::uint8_t
{
    None = 0,
    CreateSession = 1,
    LeaveSession = 4,
    UpdatePlayer = 6,
    RemovePlayer = 7,
    AddPlayer = 8,
    SetSessionData = 10,
    StartGame = 12,
    EndGame = 13,
};

/// A request as the core reads it: the code and the first payload bytes, zero where the record had fewer.
struct sRequest
{
    static constexpr std::size_t kPayloadBytes = 188; ///< The longest payload that any request is read with.

    std::uint8_t code = 0;
    std::array<std::uint8_t, kPayloadBytes> payload{};

    std::uint32_t U32At(std::size_t offset) const;
    std::span<const std::uint8_t> BytesAt(std::size_t offset, std::size_t count) const
    {
        return std::span(payload).subspan(offset, count);
    }
};

/// Requests to the network core, appended from any thread and drained by the core on the main thread. A record is
/// the code byte, a u32 payload length and the payload.
class RequestQueue
{
public:
    static constexpr std::size_t kHeaderBytes = 5;

    void Push(RequestCode code, std::span<const std::uint8_t> payload);
    void Push(std::uint8_t code, std::span<const std::uint8_t> payload);

    /// The next request, or none when the queue is drained. A record that runs past the buffer is damaged: it ends
    /// the drain and empties the queue.
    std::optional<sRequest> Next();

    std::vector<std::uint8_t> Bytes() const;
    std::size_t ReadOffset() const;
    const std::string& Name() const { return name; }

private:
    void Empty();

    mutable std::mutex mutex;
    std::vector<std::uint8_t> buffer;
    std::size_t readOffset = 0;
    std::string name = "Requests";
};

} // namespace Net
