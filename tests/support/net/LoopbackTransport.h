#pragma once

#include "profile/net/NetCore.h"

#include <cstdint>

namespace Net
{
class P2PController;
}

/// One end of a UDP link on 127.0.0.1 between two P2P controllers in one test. It sends everything its controller
/// sends to the other end, and hands its controller what the other end has sent when asked.
class LoopbackTransport final : public Net::PacketDispatcher
{
public:
    explicit LoopbackTransport(std::uint32_t localPeerId);
    ~LoopbackTransport() override;
    LoopbackTransport(const LoopbackTransport&) = delete;
    LoopbackTransport& operator=(const LoopbackTransport&) = delete;

    static void Connect(LoopbackTransport& first, LoopbackTransport& second);

    void Send(std::uint32_t channel, std::uint32_t targetPeer, const Net::Packet& packet,
              Net::Delivery delivery) override;
    std::uint32_t LocalPeerId() const override { return peerId; }

    /// Waits, a second at most for each, for every datagram that the other end has sent so far, and hands each to
    /// the controller as coming from the other end's peer. False when one did not come or could not be read.
    bool Receive(Net::P2PController& controller);

    std::uint32_t SentCount() const { return sent; }

private:
    bool ReceiveOne(Net::P2PController& controller);

    std::uint32_t peerId;
    int socket = -1;
    std::uint16_t port = 0;
    LoopbackTransport* other = nullptr;
    std::uint32_t sent = 0;
    std::uint32_t received = 0;
};
