#pragma once

#include "profile/net/NetCore.h"

#include <cstdint>
#include <vector>

/// Keeps what a controller sends, written out, in place of a transport.
class RecordingDispatcher final : public Net::PacketDispatcher
{
public:
    struct sSent
    {
        std::uint32_t channel = 0;
        std::uint32_t target = 0;
        Net::Packet::Kind kind{};
        std::vector<std::uint8_t> bytes;
        Net::Delivery delivery{};
    };

    explicit RecordingDispatcher(std::uint32_t localPeerId = kNoPeerId) : peerId(localPeerId) {}

    void Send(std::uint32_t channel, std::uint32_t targetPeer, const Net::Packet& packet,
              Net::Delivery delivery) override;
    std::uint32_t LocalPeerId() const override { return peerId; }

    std::vector<sSent> sent;

private:
    std::uint32_t peerId;
};
