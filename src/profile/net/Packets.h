#pragma once

#include "profile/net/LockstepTypes.h"
#include "profile/net/NetCore.h"

namespace Net
{

/// A peer's inputs, checksums and acknowledgements, sent to each other peer once a send interval.
class Packet_P2PData final : public Packet
{
public:
    static constexpr std::uint32_t kEndOfStreams = 0xFFFFFFFF;

    Packet_P2PData() : Packet(Kind::P2PData) {}
    void Write(BinaryWriter& writer) const override;
    /// Also false when the streams are not ended by their end marker.
    bool Read(BinaryReader& reader) override;

    std::uint32_t sequence = 0;
    std::uint32_t lastReceivedSequence = 0; ///< From the addressee.
    std::uint32_t inputAcknowledgement = 0; ///< Through which tick the sender holds the addressee's inputs.
    std::uint32_t predictionTick = 0;
    std::uint32_t simulationTick = 0;
    float timeEcho = 0.0f;
    Checksums checksums;
    std::uint32_t tickEcho = 0;
    InputStreams streams;

private:
    bool ReadStreams(BinaryReader& reader);
};

/// One peer's raise of an event that every peer must agree on.
class Packet_ConsensusEvent final : public Packet
{
public:
    Packet_ConsensusEvent() : Packet(Kind::ConsensusEvent) {}
    explicit Packet_ConsensusEvent(ConsensusEventData eventData)
        : Packet(Kind::ConsensusEvent), event(std::move(eventData))
    {
    }
    void Write(BinaryWriter& writer) const override;
    bool Read(BinaryReader& reader) override;

    ConsensusEventData event;
};

} // namespace Net
