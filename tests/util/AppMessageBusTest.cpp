#include "util/AppMessageBus.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

TEST(MessageBusThreads, EachThreadsMessagesArriveInOrderOnTheDispatchingThread)
{
    constexpr int kSenders = 4;
    constexpr int kMessagesEach = 500;
    AppMessageBus bus;
    std::array<int, kSenders> expected{};
    int received = 0;
    bus.AddListener([&, mainThread = std::this_thread::get_id()](const sMessage& message) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(message.arguments[1], expected[message.arguments[0]]++);
        ++received;
    });

    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kSenders; ++sender)
        senders.emplace_back([&bus, sender] {
            for (int i = 0; i < kMessagesEach; ++i)
                bus.Post(sMessage(MessageType::LoadFinished, sender, i));
        });
    while (received < kSenders * kMessagesEach)
        bus.Dispatch();
}

TEST(MessageBus, ListenersMayPostAndChangeTheListDuringDelivery)
{
    AppMessageBus bus;
    std::string heard;
    bus.AddListener([&](const sMessage&) {
        bus.RemoveListener(1);
        bus.RemoveListener(2);
        bus.AddListener([&](const sMessage&) { heard += 'd'; });
        bus.Post(sMessage(MessageType::Quit));
        heard += 'a';
    });
    bus.AddListener([&](const sMessage&) { heard += 'b'; });
    bus.AddListener([&](const sMessage&) { heard += 'c'; });

    bus.Post(sMessage(MessageType::StorageIdle));
    bus.Dispatch();
    EXPECT_EQ(heard, "ac");
    bus.Dispatch();
    EXPECT_EQ(heard, "accd");
}

} // namespace
