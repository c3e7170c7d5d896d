#include "profile/net/NetCorePC.h"

#include "profile/net/NetworkState.h"

#include <algorithm>

namespace NetPC
{
namespace
{

using Net::CoreState;
using Net::RequestCode;
using Net::RequestResult;
using Net::sRequest;

// Where the fields of the requests' payloads lie.
constexpr std::size_t kSessionKindAt = 0;
constexpr std::size_t kSessionDataAt = 4;
constexpr std::size_t kLocalPlayerAt = 144;
constexpr std::size_t kPlayerMaskAt = 148;
constexpr std::size_t kPublicSlotsAt = 152;
constexpr std::size_t kPrivateSlotsAt = 156;
constexpr std::size_t kUpdateKindAt = 0;
constexpr std::size_t kUpdateSlotNumberAt = 8;
constexpr std::size_t kUpdateFlagsAt = 144;
constexpr std::size_t kUpdatePlayerDataAt = 152;

enum class PlayerUpdate : std::uint32_t
{
    Ready = 0,
    CustomData = 1,
};

constexpr std::uint32_t kMaxSessionSlots = 7;

bool IsSessionState(CoreState state)
{
    const auto value = static_cast<std::uint32_t>(state);
    return value >= 4 && value <= 7;
}

/// Requests that only one state serves are dropped, without an event, in any other.
bool IsInItsState(RequestCode code, CoreState state)
{
    switch (code)
    {
    case RequestCode::UpdatePlayer:
    case RequestCode::RemovePlayer:
    case RequestCode::AddPlayer:
    case RequestCode::SetSessionData:
    case RequestCode::StartGame:
        return state == CoreState::InSession;
    case RequestCode::EndGame:
        return state == CoreState::InGame;
    default:
        return true;
    }
}

} // namespace

NetCorePC::NetCorePC(Net::NetworkState& networkState, const Net::P2PController::Settings& gameSettings)
    : network(networkState), settings(gameSettings)
{
}

NetCorePC::~NetCorePC() = default;

void NetCorePC::Update(float /*dt*/)
{
    while (const std::optional<sRequest> request = network.requests.Next())
        Serve(*request);
    if (controller)
        controller->RunFrame();
}

void NetCorePC::Serve(const sRequest& request)
{
    const auto code = static_cast<RequestCode>(request.code);
    if (!IsInItsState(code, state))
        return;
    switch (code)
    {
    case RequestCode::CreateSession:
        return CreateSession(request);
    case RequestCode::LeaveSession:
        return LeaveSession();
    case RequestCode::UpdatePlayer:
        return UpdatePlayer(request);
    case RequestCode::RemovePlayer:
        return RemovePlayer(request);
    case RequestCode::AddPlayer:
        return AddPlayer(request);
    case RequestCode::SetSessionData:
        return SetSessionData(request);
    case RequestCode::StartGame:
        return StartGame();
    case RequestCode::EndGame:
        return EndGame();
    default:
        return Complete(request.code, RequestResult::Refused);
    }
}

bool NetCorePC::CanCreateSession(const sRequest& request) const
{
    const std::uint32_t publicSlots = request.U32At(kPublicSlotsAt);
    const std::uint32_t privateSlots = request.U32At(kPrivateSlotsAt);
    const std::uint64_t slots = std::uint64_t(publicSlots) + privateSlots;
    return state == CoreState::Idle && request.U32At(kSessionKindAt) == 0 && slots >= 1 && slots <= kMaxSessionSlots &&
           request.U32At(kPlayerMaskAt) != 0;
}

void NetCorePC::CreateSession(const sRequest& request)
{
    if (!CanCreateSession(request))
        return Complete(request.code, RequestResult::Refused);

    const std::uint32_t privateSlots = request.U32At(kPrivateSlotsAt);
    const std::uint32_t slots = request.U32At(kPublicSlotsAt) + privateSlots;
    Net::SessionInfo& session = network.session;
    for (std::uint32_t index = 0; index < Net::SessionInfo::kSlotCount; ++index)
    {
        if (index < privateSlots)
            session.slots[index].flags |= Net::SlotFlag::kPrivate;
        if (index < slots)
            session.slots[index].state = Net::SlotState::Open;
    }
    const auto data = request.BytesAt(kSessionDataAt, Net::SessionInfo::kCustomDataBytes);
    std::ranges::copy(data, session.customData.begin());

    const std::uint32_t localPlayer = request.U32At(kLocalPlayerAt);
    session.AddPlayer(localPlayer, true);
    AddOtherPlayers(localPlayer, request.U32At(kPlayerMaskAt), slots - 1);
    state = CoreState::InSession;
    Complete(request.code, RequestResult::Done);
}

void NetCorePC::AddOtherPlayers(std::uint32_t localPlayerId, std::uint32_t mask, std::uint32_t others)
{
    std::uint32_t counted = 0;
    for (std::uint32_t bit = 0; bit < 32 && counted < others; ++bit)
    {
        if (!(mask & (1u << bit)) || bit == localPlayerId)
            continue;
        network.session.AddPlayer(bit, false);
        ++counted;
    }
}

void NetCorePC::LeaveSession()
{
    if (!IsSessionState(state))
        return Complete(static_cast<std::uint8_t>(RequestCode::LeaveSession), RequestResult::Refused);
    network.session.Reset();
    state = CoreState::Idle;
    Complete(static_cast<std::uint8_t>(RequestCode::LeaveSession), RequestResult::Done);
    network.listeners.Dispatch(Net::NetEvent_SessionEnded());
    controller.reset();
}

void NetCorePC::UpdatePlayer(const sRequest& request)
{
    Net::SessionPlayer* slot = network.session.FindSlotNumber(request.U32At(kUpdateSlotNumberAt));
    if (!slot)
        return;
    const auto kind = static_cast<PlayerUpdate>(request.U32At(kUpdateKindAt));
    if (kind == PlayerUpdate::Ready)
        slot->flags = (slot->flags & ~Net::SlotFlag::kReady) | (request.U32At(kUpdateFlagsAt) & Net::SlotFlag::kReady);
    else if (kind == PlayerUpdate::CustomData)
        std::ranges::copy(request.BytesAt(kUpdatePlayerDataAt, Net::SessionPlayer::kCustomDataBytes),
                          slot->customData.begin());
    const auto index = static_cast<std::uint32_t>(slot - network.session.slots.data());
    network.listeners.Dispatch(Net::NetEvent_SessionPlayerUpdated(index));
}

void NetCorePC::RemovePlayer(const sRequest& request)
{
    if (network.session.OccupiedCount() < 2)
        return;
    const std::uint32_t slotNumber = request.U32At(0);
    if (const std::optional<std::uint32_t> slot = network.session.RemovePlayer(slotNumber))
        network.listeners.Dispatch(Net::NetEvent_SessionPlayerLeft(*slot, slotNumber));
}

void NetCorePC::AddPlayer(const sRequest& request)
{
    if (const std::optional<std::uint32_t> slot = network.session.AddPlayer(request.U32At(0), false))
        network.listeners.Dispatch(Net::NetEvent_SessionPlayerJoined(*slot));
}

void NetCorePC::SetSessionData(const sRequest& request)
{
    std::ranges::copy(request.BytesAt(0, Net::SessionInfo::kCustomDataBytes), network.session.customData.begin());
    network.listeners.Dispatch(Net::NetEvent_SessionCustomDataUpdated());
}

void NetCorePC::StartGame()
{
    state = CoreState::InGame;
    Complete(static_cast<std::uint8_t>(RequestCode::StartGame), RequestResult::Done);
    controller = std::make_unique<Net::P2PController>(settings, dispatcher);
}

void NetCorePC::EndGame()
{
    state = CoreState::InSession;
    for (Net::SessionPlayer& slot : network.session.slots)
        slot.flags &= ~Net::SlotFlag::kReady;
    network.listeners.Dispatch(Net::NetEvent_GameEnded());
    controller.reset();
}

void NetCorePC::Complete(std::uint8_t code, RequestResult result)
{
    network.listeners.Dispatch(Net::NetEvent_RequestComplete(code, result));
}

} // namespace NetPC
