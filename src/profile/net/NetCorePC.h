#pragma once

#include "profile/net/NetCore.h"
#include "profile/net/NetEvents.h"
#include "profile/net/P2PController.h"

#include <memory>

namespace Net
{
struct NetworkState;
struct sRequest;
} // namespace Net

namespace NetPC
{

/// Sends nothing: this platform has no transport.
class PCPacketDispatcher final : public Net::PacketDispatcher
{
public:
    void Send(std::uint32_t /*channel*/, std::uint32_t /*targetPeer*/, const Net::Packet& /*packet*/,
              Net::Delivery /*delivery*/) override
    {
    }
};

/// Serves the request queue: sessions, their players and games, each game with its P2P controller.
class NetCorePC final : public Net::INetCore
{
public:
    explicit NetCorePC(Net::NetworkState& networkState, const Net::P2PController::Settings& gameSettings = {});
    ~NetCorePC() override;

    void Update(float dt) override;
    Net::CoreState GetState() const override { return state; }
    Net::P2PController* GetLockstep() override { return controller.get(); }

private:
    void Serve(const Net::sRequest& request);
    void CreateSession(const Net::sRequest& request);
    bool CanCreateSession(const Net::sRequest& request) const;
    void AddOtherPlayers(std::uint32_t localPlayerId, std::uint32_t mask, std::uint32_t others);
    void LeaveSession();
    void UpdatePlayer(const Net::sRequest& request);
    void RemovePlayer(const Net::sRequest& request);
    void AddPlayer(const Net::sRequest& request);
    void SetSessionData(const Net::sRequest& request);
    void StartGame();
    void EndGame();
    void Complete(std::uint8_t code, Net::RequestResult result);

    Net::NetworkState& network;
    Net::P2PController::Settings settings;
    std::unique_ptr<Net::P2PController> controller;
    PCPacketDispatcher dispatcher;
    Net::CoreState state = Net::CoreState::Idle;
};

} // namespace NetPC
