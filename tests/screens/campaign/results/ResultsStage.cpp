#include "screens/campaign/results/ResultsStage.h"

#include "util/BinaryWriter.h"
#include "util/FileSystem.h"
#include "util/Serializer.h"
#include "util/StartupOptions.h"

namespace
{

constexpr const char* kBoards = R"(Leaderboards = { Store = {
    { name = "key_n1vc3gy", normal = { complete = "overall_normal" }, plus = { complete = "overall_plus" } },
    { name = "l1", normal = { column = 1, complete = "l1_normal" }, plus = { column = 3, complete = "l1_plus" } },
    { name = "l2", normal = { column = 2, complete = "l2_normal" }, plus = { column = 4, complete = "l2_plus" } } } })";
constexpr const char* kCampaigns = R"(Campaigns = { { name = "trial", tags = { "trial" }, levels = {
    { level = "l1", unlocks = { "u1" }, purchases = { "p1" } }, { level = "l2" }, { level = "l3" } } } })";
constexpr const char* kLevels = R"(Worlds = { { name = "#world_city", tags = { "trial" } } }
Levels = {
    { id = "l1", name = "#level_foundry", world = 0, level = 1, filename = "l1", grades = { 1000, 2500, 4000 },
      score_bonus = { undetected = 100, distracted = 50, noalarm = 500, nokill = 300 } },
    { id = "l2", world = 0, level = 2, filename = "l2" },
    { id = "l3", world = 0, level = 3, filename = "l3" },
})";
// The first level's seal, whose text is a whole sentence.
constexpr const char* kSeals = R"(Seals = { { name = "ghost", icon = "ghost", description = "#seal_ghost" } })";

} // namespace

ResultsMenu::ResultsMenu(FrontEndStage::Data data) : stage(data)
{
    const std::string written = stage.files.DataFolder().string();
    Util::UnmountFS(written);
    Util::MountFS("/", written);
}

void ResultsMenu::Open(UI::Form& form, std::int32_t controller)
{
    form.SetController(controller);
    stage.host->GetManager().ActivateForm(form.GetScreenId());
    stage.Update();
}

void ResultsMenu::Click(const UI::Form& form, const char* path)
{
    const Vect2 at = FrontEndStage::Find(form, path).GetAbsolutePosition();
    stage.Pointer(Input::EventKind::PointerMove, at);
    stage.Pointer(Input::EventKind::PointerPress, at);
    stage.Pointer(Input::EventKind::PointerRelease, at);
    stage.Update();
}

void ResultsMenu::Release(Input::KeyId key)
{
    stage.Key(Input::EventKind::KeyRelease, key);
    stage.Update();
}

ResultsStage::ResultsStage(FrontEndStage::Data data, Catalogues catalogues) : menu(data)
{
    if (catalogues == Catalogues::Trial)
    {
        menu.stage.files.Write("leaderboards.lua", kBoards);
        menu.stage.files.Write("campaigns.lua", kCampaigns);
        menu.stage.files.Write("levels.lua", kLevels);
        menu.stage.files.Write("levels/l1/objectives.lua", kSeals);
    }
    Services::OpenStore();
    stats.emplace();
    service.emplace();
    Leaderboards::Load();
    profiles.emplace(menu.app.bus);
    profiles->EnableStorage(0);
    profiles->LoadSaveData(0);
    menu.app.bus.Dispatch();
    campaigns.emplace();
    menu.stage.host->MakeGlobalScreens();
}

ResultsStage::~ResultsStage()
{
    screen.reset();
    menu.stage.host->DestroyScreens();
    campaigns.reset();
    profiles.reset();
    service.reset();
    stats.reset();
    Services::CloseStore();
    Leaderboards::Clear();
}

std::vector<std::uint8_t> ResultsStage::Bytes(Sim::cCampaignGameMode::CampaignResult result)
{
    BinaryWriter writer;
    cSerializer serializer(writer);
    result.Serialize(serializer);
    return writer.TakeBytes();
}

Sim::cCampaignGameMode::CampaignResult ResultsStage::ExampleResult()
{
    Sim::cCampaignGameMode::CampaignResult result;
    result.undetected = 3;
    result.distracted = 2;
    result.alarms = 1;
    result.alarmRaised = 1;
    result.bonusTotal = 700;
    return result;
}

sLevelEndRecord ResultsStage::Record(std::int32_t score, Sim::cCampaignGameMode::CampaignResult result)
{
    sLevelEndRecord record;
    record.endCode = 1;
    record.score = score;
    record.campaignResult = Bytes(std::move(result));
    return record;
}

sLevelStartParams ResultsStage::Params(const char* level, PlayMode mode)
{
    sLevelStartParams params;
    params.kind = GameKind::Campaign;
    params.campaign = "trial"_hash;
    params.levelId = cHashedString(level);
    params.levelName = level;
    params.playMode = mode;
    params.checkpoint = "cp_2";
    params.spawnOverride = Vect2{10.0f, 20.0f};
    return params;
}

CampaignPostGameScreen& ResultsStage::Make(const sLevelStartParams& params, const sLevelEndRecord& record)
{
    screen = std::make_unique<CampaignPostGameScreen>(params, *menu.stage.host, record);
    return *screen;
}

void ResultsStage::Open()
{
    menu.Open(*screen);
}

void ResultsStage::Answer()
{
    for (int frame = 0; frame < 6; ++frame)
    {
        service->Update();
        Services::RunCallbacks();
        menu.stage.Update();
    }
}

std::optional<Services::sBoardRow> ResultsStage::OwnRow(std::string_view board) const
{
    const auto bytes = Services::StoreFiles::Read(Services::kBoardsService, Services::BoardFileName(board));
    Services::cBoard file;
    if (!bytes || !file.Read(*bytes))
        return std::nullopt;
    const int row = file.Find(Services::cUserStats::Instance().GetUserId());
    return row < 0 ? std::nullopt : std::optional(file.Rows()[std::size_t(row)]);
}

void ResultsStage::Seed(std::string_view board, std::int32_t score, std::vector<std::int32_t> details) const
{
    Services::cBoard file;
    file.Add({Services::cUserStats::Instance().GetUserId(), score, std::move(details)});
    Services::StoreFiles::Write(Services::kBoardsService, Services::BoardFileName(board), file.Write());
}

ProfileSaveData ResultsStage::Save() const
{
    ProfileSaveData saveData;
    profiles->GetSaveData(saveData);
    return saveData;
}
