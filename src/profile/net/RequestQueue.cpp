#include "profile/net/RequestQueue.h"

#include <algorithm>
#include <cstring>

namespace Net
{

std::uint32_t sRequest::U32At(std::size_t offset) const
{
    std::uint32_t value = 0;
    std::memcpy(&value, payload.data() + offset, sizeof value);
    return value;
}

void RequestQueue::Push(RequestCode code, std::span<const std::uint8_t> payload)
{
    Push(static_cast<std::uint8_t>(code), payload);
}

void RequestQueue::Push(std::uint8_t code, std::span<const std::uint8_t> payload)
{
    const auto length = static_cast<std::uint32_t>(payload.size());
    const std::scoped_lock lock(mutex);
    buffer.push_back(code);
    const auto* lengthBytes = reinterpret_cast<const std::uint8_t*>(&length);
    buffer.insert(buffer.end(), lengthBytes, lengthBytes + sizeof length);
    buffer.insert(buffer.end(), payload.begin(), payload.end());
}

std::optional<sRequest> RequestQueue::Next()
{
    const std::scoped_lock lock(mutex);
    const std::size_t left = buffer.size() - readOffset;
    if (left == 0 || buffer[readOffset] == 0)
        return std::nullopt;

    std::uint32_t length = 0;
    if (left >= kHeaderBytes)
        std::memcpy(&length, &buffer[readOffset + 1], sizeof length);
    if (left < kHeaderBytes || length > left - kHeaderBytes)
    {
        Empty();
        return std::nullopt;
    }

    sRequest request;
    request.code = buffer[readOffset];
    const std::uint8_t* payload = buffer.data() + readOffset + kHeaderBytes;
    std::copy_n(payload, std::min<std::size_t>(length, sRequest::kPayloadBytes), request.payload.begin());
    readOffset += kHeaderBytes + length;
    if (readOffset == buffer.size())
        Empty();
    return request;
}

std::vector<std::uint8_t> RequestQueue::Bytes() const
{
    const std::scoped_lock lock(mutex);
    return buffer;
}

std::size_t RequestQueue::ReadOffset() const
{
    const std::scoped_lock lock(mutex);
    return readOffset;
}

void RequestQueue::Empty()
{
    buffer.clear();
    readOffset = 0;
}

} // namespace Net
