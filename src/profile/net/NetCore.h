#pragma once

#include <cstdint>

class BinaryReader;
class BinaryWriter;

namespace Net
{

class P2PController;

enum class CoreState : std::uint32_t
{
    Idle = 0,
    InSession = 4,
    InGame = 6,
};

/// A message between peers, which writes and reads itself.
class Packet
{
public:
    enum class Kind : std::uint32_t
    {
        P2PData = 3,
        ConsensusEvent = 4,
    };

    explicit Packet(Kind packetKind) : kind(packetKind) {}
    virtual ~Packet() = default;
    virtual void Write(BinaryWriter& writer) const = 0;
    /// False when the bytes are not a whole packet.
    virtual bool Read(BinaryReader& reader) = 0;

    Kind kind;
};

enum class Delivery : std::uint32_t
{
    Unreliable = 0,
    ReliableOrdered = 3,
};

/// Carries packets to other peers.
class PacketDispatcher
{
public:
    static constexpr std::uint32_t kNoPeerId = 0xFFFFFFFF;

    virtual ~PacketDispatcher() = default;
    virtual void Send(std::uint32_t channel, std::uint32_t targetPeer, const Packet& packet, Delivery delivery) = 0;
    /// This machine's peer id, as the transport knows it.
    virtual std::uint32_t LocalPeerId() const { return kNoPeerId; }
};

/// The network's session and game machinery.
class INetCore
{
public:
    virtual ~INetCore() = default;
    /// Serves every queued request, then runs the game's lockstep frame when there is one.
    virtual void Update(float dt) = 0;
    virtual CoreState GetState() const = 0;
    /// The lockstep controller of the running game, or null.
    virtual P2PController* GetLockstep() = 0;
};

} // namespace Net
