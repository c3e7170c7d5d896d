#include "support/net/RecordingDispatcher.h"

#include "util/BinaryWriter.h"

void RecordingDispatcher::Send(std::uint32_t channel, std::uint32_t targetPeer, const Net::Packet& packet,
                               Net::Delivery delivery)
{
    BinaryWriter writer;
    packet.Write(writer);
    sent.push_back({channel, targetPeer, packet.kind, writer.TakeBytes(), delivery});
}
