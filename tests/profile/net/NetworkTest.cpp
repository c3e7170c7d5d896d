#include "profile/net/Network.h"
#include "support/TestFiles.h"
#include "support/net/EventRecorder.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

namespace
{

using Net::CoreState;
using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

/// A payload of `size` bytes with u32 fields at the given offsets.
Bytes Payload(std::size_t size, std::initializer_list<std::pair<std::size_t, std::uint32_t>> fields = {})
{
    Bytes bytes(size);
    for (const auto& [offset, value] : fields)
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

Bytes CreateSession(std::uint32_t publicSlots, std::uint32_t privateSlots, std::uint32_t localPlayer,
                    std::uint32_t mask)
{
    return Payload(168, {{144, localPlayer}, {148, mask}, {152, publicSlots}, {156, privateSlots}});
}

Bytes UpdateReady(std::uint32_t slotNumber, std::uint32_t flags)
{
    return Payload(188, {{0, 0}, {8, slotNumber}, {144, flags}});
}

/// The texts of the lines of a log file, without their stamps and line feeds.
Strings LoggedTexts(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    Strings texts;
    for (std::string line; std::getline(file, line);)
        texts.push_back(line.substr(line.find(") ") + 2));
    return texts;
}

class NetworkTest : public testing::Test
{
protected:
    NetworkTest() { network.AddListener(recorder); }
    ~NetworkTest() override { network.RemoveListener(recorder); }

    void Push(Net::RequestCode code, const Bytes& payload = {}) { network.Requests().Push(code, payload); }
    void Update() { network.GetCore().Update(1.0f / 60.0f); }
    Strings TakeEvents() { return std::exchange(recorder.events, {}); }
    const Net::SessionPlayer& Slot(std::size_t index) const { return network.Session().slots[index]; }

    void StartSession(const Bytes& session = CreateSession(3, 0, 0, 0b1011))
    {
        Push(Net::RequestCode::CreateSession, session);
        Update();
        ASSERT_EQ(TakeEvents(), Strings{"RequestComplete(1, 0)"});
    }

    TestFiles files;
    Net::Network network;
    EventRecorder recorder;
};

TEST(Network, WithLoggingOnStartAndStopAreLoggedToItsOwnFileWhichARunWithoutLeavesAlone)
{
    const TestFiles files;
    {
        const Net::Network network;
        EXPECT_FALSE(std::filesystem::exists(files.Root() / "log")) << "nothing is written without logging";
    }

    const std::filesystem::path log = files.Root() / "log/net.log";
    const Strings logged{"######## Network initialized! ###########", "", "",
                         "######## Network destroyed! ###########"};
    StartupOptions().enableLog = true;
    {
        const Net::Network network;
    }
    StartupOptions().enableLog = false;
    EXPECT_EQ(LoggedTexts(log), logged);

    {
        const Net::Network network;
    }
    EXPECT_EQ(LoggedTexts(log), logged) << "the last logged run's file is kept";
}

TEST_F(NetworkTest, EndingAGameWhileIdleIsAnsweredAtOnce)
{
    EXPECT_EQ(network.GetCore().GetState(), CoreState::Idle);
    network.RequestEndGame();
    EXPECT_EQ(TakeEvents(), Strings{"RequestComplete(13, 3)"});
    EXPECT_TRUE(network.Requests().Bytes().empty());

    Update();
    EXPECT_TRUE(TakeEvents().empty()) << "nothing queued, nothing delivered";
}

TEST_F(NetworkTest, UnservedCodesAreRefusedAndOutOfStateRequestsAreDroppedSilently)
{
    Push(Net::RequestCode{2});
    for (const Net::RequestCode code :
         {Net::RequestCode::UpdatePlayer, Net::RequestCode::RemovePlayer, Net::RequestCode::AddPlayer,
          Net::RequestCode::SetSessionData, Net::RequestCode::StartGame, Net::RequestCode::EndGame})
        Push(code, Payload(4));
    Push(Net::RequestCode{200});
    Update();

    EXPECT_EQ(TakeEvents(), (Strings{"RequestComplete(2, 1)", "RequestComplete(200, 1)"}));
    EXPECT_TRUE(network.Requests().Bytes().empty());
    EXPECT_EQ(network.Requests().ReadOffset(), 0u);
    EXPECT_EQ(network.GetCore().GetState(), CoreState::Idle);
}

TEST_F(NetworkTest, CreatingASessionSeatsTheHostThenThePlayersOfTheMask)
{
    StartSession();
    EXPECT_EQ(network.GetCore().GetState(), CoreState::InSession);
    const std::u16string names[] = {u"Player 1", u"Player 2", u"Player 4"};
    const std::int32_t ids[] = {0, 1, 3};
    for (std::size_t slot = 0; slot < 3; ++slot)
    {
        EXPECT_EQ(Slot(slot).playerId, ids[slot]);
        EXPECT_EQ(Slot(slot).slotNumber, static_cast<std::int32_t>(slot));
        EXPECT_EQ(Slot(slot).Name(), names[slot]);
        EXPECT_EQ(Slot(slot).state, Net::SlotState::Occupied);
    }
    EXPECT_EQ(Slot(0).flags, Net::SlotFlag::kHost);
    EXPECT_EQ(Slot(3).state, Net::SlotState::Closed);

    Push(Net::RequestCode::UpdatePlayer, UpdateReady(1, 0x10 | 0x4));
    Update();
    EXPECT_EQ(TakeEvents(), Strings{"SessionPlayerUpdated(1)"});
    EXPECT_EQ(Slot(1).flags, Net::SlotFlag::kReady) << "only the ready bit is taken";

    Push(Net::RequestCode::RemovePlayer, Payload(4, {{0, 0}}));
    Update();
    EXPECT_EQ(TakeEvents(), Strings{"SessionPlayerLeft(0, 0)"});
    EXPECT_EQ(Slot(1).flags, Net::SlotFlag::kHost) << "the new host's ready bit is cleared";
    EXPECT_EQ(Slot(0).state, Net::SlotState::Open);
    EXPECT_EQ(Slot(0).playerId, -1);
    EXPECT_TRUE(Slot(0).Name().empty());
}

TEST_F(NetworkTest, ASessionIsRefusedWithoutPlayersSlotsOrIdleCore)
{
    for (const Bytes& refused : {CreateSession(3, 0, 0, 0), CreateSession(0, 0, 0, 1), CreateSession(4, 4, 0, 1),
                                 CreateSession(0xFFFFFFFF, 2, 0, 1)})
    {
        Push(Net::RequestCode::CreateSession, refused);
        Update();
        EXPECT_EQ(TakeEvents(), Strings{"RequestComplete(1, 1)"});
    }
    StartSession();
    Push(Net::RequestCode::CreateSession, CreateSession(3, 0, 0, 1));
    Update();
    EXPECT_EQ(TakeEvents(), Strings{"RequestComplete(1, 1)"}) << "one session at a time";
}

TEST_F(NetworkTest, TheHostLeavesPrivateSlotsAndHandsOnAPlainHostFlag)
{
    StartSession(CreateSession(1, 2, 2, 0b111));
    EXPECT_EQ(Slot(0).playerId, 2);
    EXPECT_EQ(Slot(0).flags, Net::SlotFlag::kHost) << "the private flag is dropped for the host";
    EXPECT_EQ(Slot(1).playerId, 0);
    EXPECT_EQ(Slot(1).flags, Net::SlotFlag::kPrivate);

    Push(Net::RequestCode::RemovePlayer, Payload(4, {{0, 0}}));
    Update();
    EXPECT_EQ(Slot(1).flags, Net::SlotFlag::kHost);

    Push(Net::RequestCode::RemovePlayer, Payload(4, {{0, 2}}));
    Push(Net::RequestCode::RemovePlayer, Payload(4, {{0, 1}}));
    Update();
    EXPECT_EQ(TakeEvents(), (Strings{"SessionPlayerLeft(0, 0)", "SessionPlayerLeft(2, 2)"})) << "the last player stays";
    EXPECT_TRUE(Slot(1).IsOccupied());
}

TEST_F(NetworkTest, PlayersJoinOpenSlotsOnceAndSessionDataIsShared)
{
    StartSession(CreateSession(3, 0, 0, 0b1));
    Push(Net::RequestCode::AddPlayer, Payload(4, {{0, 5}}));
    Push(Net::RequestCode::AddPlayer, Payload(4, {{0, 5}}));
    Push(Net::RequestCode::AddPlayer, Payload(4, {{0, 6}}));
    Push(Net::RequestCode::AddPlayer, Payload(4, {{0, 7}}));
    Update();
    EXPECT_EQ(TakeEvents(), (Strings{"SessionPlayerJoined(1)", "SessionPlayerJoined(2)"}));
    EXPECT_EQ(Slot(2).Name(), u"Player 7");

    Push(Net::RequestCode::SetSessionData, Bytes(132, 0xAA));
    Push(Net::RequestCode::SetSessionData, Bytes{7});
    Update();
    EXPECT_EQ(TakeEvents(), (Strings{"SessionCustomDataUpdated", "SessionCustomDataUpdated"}));
    EXPECT_EQ(network.Session().customData[0], 7);
    EXPECT_EQ(network.Session().customData[1], 0) << "what a short payload lacks reads as zero";
}

TEST_F(NetworkTest, AGameStartsWithAControllerAndEndsThroughTheQueue)
{
    StartSession();
    Push(Net::RequestCode::UpdatePlayer, UpdateReady(1, 0x10));
    Push(Net::RequestCode::StartGame);
    Update();
    EXPECT_EQ(TakeEvents(), (Strings{"SessionPlayerUpdated(1)", "RequestComplete(12, 0)"}));
    EXPECT_EQ(network.GetCore().GetState(), CoreState::InGame);
    ASSERT_NE(network.GetCore().GetLockstep(), nullptr);

    network.RequestEndGame();
    EXPECT_EQ(network.Requests().Bytes(), (Bytes{0x0D, 0x01, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(TakeEvents().empty());

    Update();
    EXPECT_EQ(TakeEvents(), Strings{"GameEnded"});
    EXPECT_EQ(network.GetCore().GetState(), CoreState::InSession);
    EXPECT_EQ(network.GetCore().GetLockstep(), nullptr);
    for (const Net::SessionPlayer& slot : network.Session().slots)
        EXPECT_EQ(slot.flags & Net::SlotFlag::kReady, 0u);
}

TEST_F(NetworkTest, LeavingEndsTheSessionFromAnySessionState)
{
    Push(Net::RequestCode::LeaveSession);
    Update();
    EXPECT_EQ(TakeEvents(), Strings{"RequestComplete(4, 1)"});

    StartSession();
    Push(Net::RequestCode::StartGame);
    Push(Net::RequestCode::LeaveSession);
    Update();
    EXPECT_EQ(TakeEvents(), (Strings{"RequestComplete(12, 0)", "RequestComplete(4, 0)", "SessionEnded"}));
    EXPECT_EQ(network.GetCore().GetState(), CoreState::Idle);
    EXPECT_EQ(network.GetCore().GetLockstep(), nullptr);
    for (const Net::SessionPlayer& slot : network.Session().slots)
        EXPECT_EQ(slot.state, Net::SlotState::Closed);
}

/// Registers another listener and leaves, from inside its first call.
class Rearranger final : public Net::NetEventListener
{
public:
    Rearranger(Net::Network& network, Net::NetEventListener& newcomer) : network(network), newcomer(newcomer) {}

    void OnNetEvent(const Net::NetEvent& /*event*/) override
    {
        ++calls;
        network.RemoveListener(*this);
        network.AddListener(newcomer);
    }

    Net::Network& network;
    Net::NetEventListener& newcomer;
    int calls = 0;
};

TEST_F(NetworkTest, ListenersThatComeAndGoDuringAnEventHearItOnce)
{
    EventRecorder newcomer;
    Rearranger rearranger(network, newcomer);
    network.AddListener(rearranger);
    network.RequestEndGame();

    EXPECT_EQ(rearranger.calls, 1);
    EXPECT_EQ(TakeEvents(), Strings{"RequestComplete(13, 3)"});
    EXPECT_EQ(newcomer.events, Strings{"RequestComplete(13, 3)"});
    network.RemoveListener(newcomer);
}

TEST_F(NetworkTest, RequestsFromOtherThreadsAreAllServed)
{
    constexpr int kEach = 500;
    auto pushing = [this](std::uint8_t code) {
        return std::thread([this, code] {
            for (int index = 0; index < kEach; ++index)
                network.Requests().Push(code, Payload(index % 7));
        });
    };
    std::thread first = pushing(2);
    std::thread second = pushing(3);
    for (int frame = 0; frame < 50; ++frame)
        Update();
    first.join();
    second.join();
    Update();

    const Strings events = TakeEvents();
    EXPECT_EQ(std::ranges::count(events, "RequestComplete(2, 1)"), kEach);
    EXPECT_EQ(std::ranges::count(events, "RequestComplete(3, 1)"), kEach);
    EXPECT_TRUE(network.Requests().Bytes().empty());
}

TEST_F(NetworkTest, RandomRequestsAreServedWithoutHarm)
{
    std::mt19937 random(11);
    for (int round = 0; round < 1000; ++round)
    {
        Bytes payload(random() % 200);
        for (std::uint8_t& byte : payload)
            byte = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : random() % 3);
        network.Requests().Push(static_cast<std::uint8_t>(1 + random() % 255), payload);
        if (round % 5 == 0)
            Update();
    }
    Update();
    EXPECT_TRUE(network.Requests().Bytes().empty());
    EXPECT_LE(network.Session().OccupiedCount(), Net::SessionInfo::kSlotCount);
}

} // namespace
