#include "OnlineFixture.h"

#include <gtest/gtest.h>

using namespace OnlineStats;

namespace
{

constexpr std::string_view kBoard = "Foundry_Normal";

void Submit(const GetRankingsTaskDescription& read)
{
    read.Submit();
}

void SubmitWrites(std::vector<RankingWrite> writes, sCompletion callback)
{
    SetRankingsTaskDescription request;
    request.user = 3;
    request.callback = callback;
    request.writes = std::move(writes);
    request.Submit();
}

} // namespace

TEST(OnlineStats, GlobalReadAsksForItsWindowAndIsAnsweredOnTheSecondFrame)
{
    OnlineFixture online;
    online.SeedBoard(kBoard, 250);
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::Global, 120, 100, receiver.Callback()));

    online.Frame();
    EXPECT_TRUE(receiver.answers.empty());
    online.Frame();
    ASSERT_EQ(receiver.answers.size(), 1u);
    const Receiver::sAnswer& answer = receiver.answers[0];
    EXPECT_EQ(answer.code, ResultCode::Success);
    EXPECT_EQ(answer.source, ResultSource::Platform);
    EXPECT_EQ(answer.user, 3u);
    EXPECT_EQ(answer.total, 250);
    ASSERT_EQ(answer.rows.size(), 100u);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(answer.rows[i].globalRank, 120 + i);
        EXPECT_EQ(answer.rows[i].position, 120 + i);
    }
    EXPECT_EQ(answer.rows[0].score, (250 - 119) * 10);
    ASSERT_EQ(answer.rows[0].details.size(), 2u);
    EXPECT_EQ(answer.rows[0].details[0].value, 119);
    EXPECT_EQ(answer.rows[0].details[1].id, 1u);
    EXPECT_EQ(answer.rows[0].details[1].value, answer.rows[0].score);
    EXPECT_EQ(online.log.Count("[OnlineStats] \tSuccess. Returning 100 entries from leaderboard 'Foundry_Normal'"), 1);
}

TEST(OnlineStats, ReadsAroundTheUserAndAmongFriends)
{
    OnlineFixture online;
    online.WriteStoreFile("user", "friends.txt", "1002 Wren\n1008 Oda\n77 Nobody\n");
    online.stats.reset();
    online.stats.emplace();
    online.SeedBoard(kBoard, 20, 7);

    Receiver around;
    Submit(MakeRead(kBoard, RequestType::AroundUser, -2, 4, around.Callback()));
    online.Frame();
    online.Frame();
    ASSERT_EQ(around.answers.size(), 1u);
    const std::vector<RankingEntry>& rows = around.answers[0].rows;
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(rows[i].globalRank, 5 + i);
        EXPECT_EQ(rows[i].position, i - 2);
        EXPECT_EQ(rows[i].isLocalUser, i == 2);
    }

    // The user (rank 7) and the friends on ranks 3 and 9, in rank order, without details.
    Receiver friends;
    Submit(MakeRead(kBoard, RequestType::Friends, 0, 100, friends.Callback()));
    Submit(MakeRead(kBoard, RequestType::Friends, 5, 100, friends.Callback()));
    for (int frame = 0; frame < 5; ++frame)
        online.Frame();
    ASSERT_EQ(friends.answers.size(), 2u);
    const std::vector<RankingEntry>& friendRows = friends.answers[0].rows;
    ASSERT_EQ(friendRows.size(), 3u);
    EXPECT_EQ(friendRows[0].globalRank, 3);
    EXPECT_STREQ(friendRows[0].name.data(), "Wren");
    EXPECT_EQ(friendRows[1].globalRank, 7);
    EXPECT_TRUE(friendRows[1].isLocalUser);
    EXPECT_EQ(friendRows[2].globalRank, 9);
    EXPECT_STREQ(friendRows[2].name.data(), "Oda");
    EXPECT_EQ(friendRows[2].details[1].value, 0);
    EXPECT_EQ(friends.answers[1].code, ResultCode::Success);
    EXPECT_TRUE(friends.answers[1].rows.empty());
    EXPECT_EQ(friends.answers[1].total, 20);
}

TEST(OnlineStats, ReadsWithoutTheUserOrTheBoard)
{
    OnlineFixture online;
    online.SeedBoard(kBoard, 5);
    online.Stats().controls.missingBoards.insert("Gone");
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::AroundUser, -1, 2, receiver.Callback()));
    Submit(MakeRead("Gone", RequestType::Global, 0, 10, receiver.Callback()));
    Submit(MakeRead("Never_Written", RequestType::Global, 0, 10, receiver.Callback()));
    for (int frame = 0; frame < 8; ++frame)
        online.Frame();

    ASSERT_EQ(receiver.answers.size(), 3u);
    EXPECT_EQ(receiver.answers[0].code, ResultCode::Success);
    EXPECT_TRUE(receiver.answers[0].rows.empty());
    EXPECT_EQ(receiver.answers[1].code, ResultCode::BoardNotFound);
    EXPECT_FALSE(receiver.answers[1].hasRows);
    EXPECT_EQ(receiver.answers[1].total, 0);
    EXPECT_EQ(receiver.answers[2].code, ResultCode::Success);
    EXPECT_EQ(receiver.answers[2].total, 0);
    EXPECT_EQ(online.log.Count("[OnlineStats] \tLeaderboard 'Gone' could not be found"), 1);
    EXPECT_EQ(online.log.Count("[OnlineStats] \tLeaderboard 'Never_Written' is empty"), 1);
}

TEST(OnlineStats, WriteListsAnswerWithTheirLastWrite)
{
    struct sCase
    {
        bool firstMissing;
        bool secondRejected;
        ResultCode code;
    };
    for (const sCase& test :
         {sCase{true, false, ResultCode::Success}, sCase{false, true, ResultCode::NoMemoryOrRejected}})
    {
        OnlineFixture online;
        if (test.firstMissing)
            online.Stats().controls.missingBoards.insert("First");
        Receiver receiver;
        SubmitWrites({MakeWrite("First", 50), MakeWrite("Second", 60)}, receiver.Callback());
        for (int frame = 0; frame < 2 && !test.firstMissing; ++frame) // the first write lands
            online.Frame();
        online.Stats().controls.rejectUploads = test.secondRejected;
        for (int frame = 0; frame < 6; ++frame)
            online.Frame();

        ASSERT_EQ(receiver.answers.size(), 1u);
        EXPECT_EQ(receiver.answers[0].code, test.code);
        EXPECT_EQ(receiver.answers[0].written, 1u);
    }
}

TEST(OnlineStats, UploadsKeepTheBetterScoreAndRankTiesByTheEarlierUpload)
{
    OnlineFixture online;
    online.SeedBoard(kBoard, 3); // 30, 20, 10
    Receiver receiver;
    SubmitWrites({MakeWrite(kBoard, 20), MakeWrite(kBoard, 5)}, receiver.Callback());
    for (int frame = 0; frame < 8; ++frame)
        online.Frame();
    ASSERT_EQ(receiver.answers.size(), 1u);
    EXPECT_EQ(receiver.answers[0].written, 2u);

    Receiver read;
    Submit(MakeRead(kBoard, RequestType::Global, 1, 10, read.Callback()));
    for (int frame = 0; frame < 3; ++frame)
        online.Frame();
    ASSERT_EQ(read.answers.size(), 1u);
    const std::vector<RankingEntry>& rows = read.answers[0].rows;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].score, 20);
    EXPECT_FALSE(rows[1].isLocalUser);
    EXPECT_EQ(rows[2].score, 20);
    EXPECT_TRUE(rows[2].isLocalUser);
}

TEST(OnlineStats, WidensNothingThatThePlatformCannotHold)
{
    OnlineFixture online;
    StatValue fraction{.id = 1, .type = StatType::Double};
    fraction.asDouble = -2.9;
    StatValue wide{.id = 2, .type = StatType::Int64};
    wide.asInt64 = (std::int64_t{1} << 32) + 5;
    Receiver receiver;
    SubmitWrites({MakeWrite(kBoard, (std::int64_t{1} << 32) + 7, {fraction, wide})}, receiver.Callback());
    for (int frame = 0; frame < 3; ++frame)
        online.Frame();

    Receiver read;
    Submit(MakeRead(kBoard, RequestType::Global, 1, 1, read.Callback()));
    for (int frame = 0; frame < 3; ++frame)
        online.Frame();
    ASSERT_EQ(read.answers.size(), 1u);
    ASSERT_EQ(read.answers[0].rows.size(), 1u);
    const RankingEntry& row = read.answers[0].rows[0];
    EXPECT_EQ(row.score, 7);
    EXPECT_EQ(row.details[0].value, -2);
    EXPECT_EQ(row.details[1].value, 5);
    EXPECT_EQ(online.log.Count("[OnlineStats] \tWarning: Stats of type DOUBLE are not supported by platform services. "
                               "Only Int32 can be stored. Data may be lost."),
              1);
    EXPECT_EQ(online.log.Count("[OnlineStats] \tWarning: Stats of type Int64 are not supported by platform services. "
                               "Only Int32 can be stored. Data may be lost."),
              1);
}

TEST(OnlineStats, WithoutThePlatformEveryRequestIsAnsweredInsideItsSubmission)
{
    for (const bool servicesOff : {true, false})
    {
        OnlineFixture online;
        if (servicesOff)
            StartupOptions().platformServices = false;
        else
            online.stats.reset();
        Receiver receiver;
        Submit(MakeRead(kBoard, RequestType::Global, 0, 10, receiver.Callback()));
        SubmitWrites({}, receiver.Callback());

        ASSERT_EQ(receiver.answers.size(), 2u);
        EXPECT_TRUE(receiver.answers[0].isRead);
        EXPECT_TRUE(receiver.answers[1].isWrite);
        for (const Receiver::sAnswer& answer : receiver.answers)
        {
            EXPECT_EQ(answer.code, ResultCode::NotAvailable);
            EXPECT_EQ(answer.source, ResultSource::Service);
            EXPECT_EQ(answer.user, 3u);
        }
        const std::string reason =
            servicesOff ? "Platform services are not enabled." : "Platform services stats are not available.";
        for (const char* kind : {"0", "1"})
            EXPECT_EQ(online.log.Count("[OnlineStats] ERROR: Failed to start task:" + std::string(kind) +
                                       " for user:3. " + reason),
                      1)
                << online.log.Text();
    }
}

TEST(OnlineStats, QueuedRequestsStartAtTheFirstUpdateAfterTheEarlierAnswer)
{
    OnlineFixture online;
    online.SeedBoard(kBoard, 3);
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, receiver.Callback()));
    Submit(MakeRead(kBoard, RequestType::Global, 0, 2, receiver.Callback()));
    EXPECT_EQ(online.log.Count("[OnlineStats] Queueing Task"), 1);

    Services::RunCallbacks();
    Services::RunCallbacks();
    ASSERT_EQ(receiver.answers.size(), 1u);
    Services::RunCallbacks();
    EXPECT_EQ(receiver.answers.size(), 1u);
    online.Frame();
    online.Frame();
    ASSERT_EQ(receiver.answers.size(), 2u);
    EXPECT_EQ(receiver.answers[1].rows.size(), 2u);
    EXPECT_FALSE(online.Service().GetImplementation().IsBusy());
}

TEST(OnlineStats, ARequestMadeFromAnAnswerIsQueuedAndStartsAtTheNextUpdate)
{
    OnlineFixture online;
    online.SeedBoard(kBoard, 3);
    struct sChain
    {
        Receiver receiver;
        static void Take(void* self, const TaskResult& result)
        {
            auto& chain = *static_cast<sChain*>(self);
            Receiver::Take(&chain.receiver, result);
            if (chain.receiver.answers.size() == 1)
                Submit(MakeRead(kBoard, RequestType::Global, 0, 2, {&chain, &Take}));
        }
    } chain;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, {&chain, &sChain::Take}));
    Services::RunCallbacks();
    Services::RunCallbacks();
    ASSERT_EQ(chain.receiver.answers.size(), 1u);
    EXPECT_EQ(online.log.Count("[OnlineStats] Queueing Task"), 1);
    EXPECT_FALSE(online.Service().GetImplementation().IsBusy());
    EXPECT_TRUE(online.Service().HasQueuedTasks());

    online.Frame();
    online.Frame();
    ASSERT_EQ(chain.receiver.answers.size(), 2u);
    EXPECT_EQ(chain.receiver.answers[1].rows.size(), 2u);
}

TEST(OnlineStats, CancellingAllAnswersTheRunningRequestFirst)
{
    OnlineFixture online;
    Receiver receiver;
    online.Service().CancelAllTasks();
    EXPECT_EQ(online.log.Count("[OnlineStats] Cancelling tasks"), 1);

    for (int i = 0; i < 3; ++i)
        Submit(MakeRead(kBoard, RequestType::Global, i, 1, receiver.Callback()));
    online.Service().CancelAllTasks();
    ASSERT_EQ(receiver.answers.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(receiver.answers[i].start, i); // the running one, then the queue from its front
    for (const Receiver::sAnswer& answer : receiver.answers)
    {
        EXPECT_TRUE(answer.isRead);
        EXPECT_FALSE(answer.hasRows);
        EXPECT_EQ(answer.code, ResultCode::Cancelled);
        EXPECT_EQ(answer.source, ResultSource::Service);
    }
    EXPECT_FALSE(online.Service().GetImplementation().IsBusy());
    EXPECT_FALSE(online.Service().HasQueuedTasks());
    for (int frame = 0; frame < 4; ++frame)
        online.Frame();
    EXPECT_EQ(receiver.answers.size(), 3u);
}

TEST(OnlineStats, CancellingOneObjectsTasksEndsItsReadsAndLetsOthersRun)
{
    OnlineFixture online;
    Receiver reader;
    Receiver writer;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, reader.Callback()));
    SubmitWrites({MakeWrite(kBoard, 9)}, writer.Callback());
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, reader.Callback()));

    online.Service().CancelTasksOf(&reader);
    EXPECT_FALSE(online.Service().GetImplementation().IsBusy());
    online.Service().Update(); // the write starts
    EXPECT_TRUE(online.Service().GetImplementation().IsBusy());
    EXPECT_FALSE(online.Service().HasQueuedTasks());
    for (int frame = 0; frame < 5; ++frame)
        online.Frame();
    EXPECT_TRUE(reader.answers.empty());
    ASSERT_EQ(writer.answers.size(), 1u);
    EXPECT_EQ(writer.answers[0].written, 1u);

    // A write of a closing screen goes on, unanswered.
    SubmitWrites({MakeWrite(kBoard, 11)}, writer.Callback());
    online.Service().CancelTasksOf(&writer);
    EXPECT_TRUE(online.Service().GetImplementation().IsBusy());
    for (int frame = 0; frame < 3; ++frame)
        online.Frame();
    EXPECT_EQ(writer.answers.size(), 1u);
    EXPECT_FALSE(online.Service().GetImplementation().IsBusy());
}

TEST(OnlineStats, AQuitWaitsForAnUploadButNotForARead)
{
    OnlineFixture online;
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, receiver.Callback()));
    EXPECT_FALSE(online.Service().HoldsQuit());
    online.Frame();
    online.Frame();

    online.Stats().CallResults().controls.holdRuns = 3;
    SubmitWrites({MakeWrite(kBoard, 9)}, receiver.Callback());
    online.Frame();
    online.Frame();
    online.Frame();
    online.Frame(); // the board is found; the upload is in flight
    int framesHeld = 0;
    while (online.Service().HoldsQuit() && framesHeld < 10)
        online.Frame(), ++framesHeld;
    EXPECT_EQ(framesHeld, 4);
    EXPECT_EQ(receiver.answers.size(), 2u);
}

TEST(OnlineStats, ACallWithoutAReplyIsAnsweredAtOnce)
{
    OnlineFixture online;
    online.Stats().CallResults().controls.zeroHandles = true;
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, receiver.Callback()));
    ASSERT_EQ(receiver.answers.size(), 1u);
    EXPECT_EQ(receiver.answers[0].code, ResultCode::NoMemoryOrRejected);
    EXPECT_EQ(receiver.answers[0].source, ResultSource::Service);
    EXPECT_FALSE(online.Service().GetImplementation().IsBusy());
}

TEST(OnlineStats, AnIOFailureOnAFindIsABoardNotFound)
{
    OnlineFixture online;
    online.Stats().CallResults().controls.ioFailure = true;
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, receiver.Callback()));
    online.Frame();
    ASSERT_EQ(receiver.answers.size(), 1u);
    EXPECT_EQ(receiver.answers[0].code, ResultCode::BoardNotFound);
}

TEST(OnlineStats, DestructionNeitherWaitsNorAnswers)
{
    OnlineFixture online;
    Receiver receiver;
    Submit(MakeRead(kBoard, RequestType::Global, 0, 1, receiver.Callback()));
    SubmitWrites({MakeWrite(kBoard, 9)}, receiver.Callback());
    online.DestroyService();
    EXPECT_FALSE(online.Stats().CallResults().HasPending());
    Services::RunCallbacks();
    EXPECT_TRUE(receiver.answers.empty());
}

TEST(OnlineStats, ALastDetailBelowTheFirstReadsNoDetails)
{
    OnlineFixture online;
    online.SeedBoard(kBoard, 2);
    Receiver receiver;
    GetRankingsTaskDescription read = MakeRead(kBoard, RequestType::Global, 1, 2, receiver.Callback());
    read.firstDetailId = 5;
    read.lastDetailId = 2;
    Submit(read);
    online.Frame();
    online.Frame();
    ASSERT_EQ(receiver.answers.size(), 1u);
    ASSERT_EQ(receiver.answers[0].rows.size(), 2u);
    EXPECT_TRUE(receiver.answers[0].rows[0].details.empty());
}

TEST(OnlineStats, EveryValidBoardNameIsFoundAndOthersAreNot)
{
    OnlineFixture online;
    const std::string longest(64, 'b');
    struct sCase
    {
        std::string board;
        ResultCode code;
    };
    const std::vector<sCase> cases = {{longest, ResultCode::Success},
                                      {"Spaces and: Marks!", ResultCode::Success},
                                      {"", ResultCode::BoardNotFound},
                                      {"a/b", ResultCode::BoardNotFound},
                                      {"a\\b", ResultCode::BoardNotFound}};
    for (const sCase& test : cases)
    {
        Receiver receiver;
        Submit(MakeRead(test.board, RequestType::Global, 1, 5, receiver.Callback()));
        for (int frame = 0; frame < 3; ++frame)
            online.Frame();
        ASSERT_EQ(receiver.answers.size(), 1u) << test.board;
        EXPECT_EQ(receiver.answers[0].code, test.code) << test.board;
    }

    // A name over 64 characters does not fit the request: it is cut and finds the 64-character board.
    Receiver writer;
    SetRankingsTaskDescription write;
    write.callback = writer.Callback();
    write.writes = {MakeWrite(longest + "tail", 40)};
    write.Submit();
    Receiver reader;
    Submit(MakeRead(longest, RequestType::Global, 1, 5, reader.Callback()));
    for (int frame = 0; frame < 5; ++frame)
        online.Frame();
    ASSERT_EQ(reader.answers.size(), 1u);
    EXPECT_EQ(reader.answers[0].total, 1);
}
