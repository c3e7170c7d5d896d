#include "support/net/LoopbackTransport.h"

#include "profile/net/P2PController.h"
#include "profile/net/Packets.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace
{

constexpr int kWaitMilliseconds = 1000;
constexpr std::size_t kLargestDatagram = 65536;

sockaddr_in LoopbackAddress(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

LoopbackTransport::LoopbackTransport(std::uint32_t localPeerId)
    : peerId(localPeerId), socket(::socket(AF_INET, SOCK_DGRAM, 0))
{
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no UDP socket on 127.0.0.1");
    port = ntohs(address.sin_port);
}

LoopbackTransport::~LoopbackTransport()
{
    close(socket);
}

void LoopbackTransport::Connect(LoopbackTransport& first, LoopbackTransport& second)
{
    first.other = &second;
    second.other = &first;
}

void LoopbackTransport::Send(std::uint32_t /*channel*/, std::uint32_t /*targetPeer*/, const Net::Packet& packet,
                             Net::Delivery /*delivery*/)
{
    BinaryWriter writer;
    writer.WriteU8(static_cast<std::uint8_t>(packet.kind));
    packet.Write(writer);
    const sockaddr_in to = LoopbackAddress(other->port);
    const ssize_t result =
        sendto(socket, writer.Bytes().data(), writer.Size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (result == static_cast<ssize_t>(writer.Size()))
        ++sent;
}

bool LoopbackTransport::Receive(Net::P2PController& controller)
{
    while (received < other->sent)
        if (!ReceiveOne(controller))
            return false;
    return true;
}

bool LoopbackTransport::ReceiveOne(Net::P2PController& controller)
{
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, kWaitMilliseconds) != 1)
        return false;
    std::array<std::uint8_t, kLargestDatagram> datagram;
    const ssize_t length = recv(socket, datagram.data(), datagram.size(), 0);
    if (length <= 0)
        return false;
    ++received;

    BinaryReader reader(datagram.data(), static_cast<std::size_t>(length));
    const auto kind = static_cast<Net::Packet::Kind>(reader.ReadU8());
    if (kind == Net::Packet::Kind::P2PData)
    {
        Net::Packet_P2PData packet;
        if (!packet.Read(reader))
            return false;
        controller.ReceiveP2PData(other->peerId, packet);
        return true;
    }
    Net::Packet_ConsensusEvent packet;
    if (kind != Net::Packet::Kind::ConsensusEvent || !packet.Read(reader))
        return false;
    controller.ReceiveConsensusEvent(other->peerId, packet);
    return true;
}
