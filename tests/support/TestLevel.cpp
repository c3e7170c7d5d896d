#include "support/TestLevel.h"

#include "sim/core/Context.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/SimEventManager.h"
#include "sim/core/SimEvents.h"
#include "sim/game/TovakSimulation.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/LevelResourceContext.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <stdexcept>

namespace
{

constexpr int kFullDeflection = 3;

Sim::LevelData& LoadOrThrow(TestLevelFiles& files)
{
    Sim::LevelData* level = files.Load();
    if (!level)
        throw std::runtime_error("the test level does not load:\n" + files.Log().Text());
    return *level;
}

} // namespace

TestLevel::TestLevel(std::string_view source, const sTestLevelOptions& options)
    : files(source, options), data(LoadOrThrow(files)),
      simulation(std::make_unique<Sim::TovakSimulation>(data, files.StartParams(), &external))
{
    simulation->SetItemEventObserver(
        [this](const Sim::cGameItem& item, cHashedString event) { OnItemEvent(item, event); });
    simulation->GetEvents().AddListener<&TestLevel::OnSimEvent>(*this);
    simulation->Start();
    if (files.StartParams().player.present && !simulation->GetPlayerItem())
        throw std::runtime_error("the player was not made:\n" + Log().Text());
    for (auto& [id, history] : histories)
        history.startEvents.swap(history.events);
}

TestLevel::~TestLevel() = default;

void TestLevel::Step(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
    {
        simulation->SetController(0, controller);
        simulation->Step();
    }
}

int TestLevel::StepUntil(const std::function<bool()>& done, int maxTicks)
{
    for (int ticks = 1; ticks <= maxTicks; ++ticks)
    {
        Step();
        if (done())
            return ticks;
    }
    return -1;
}

int TestLevel::StepUntilEvent(std::string_view item, cHashedString event, int maxTicks)
{
    const int before = CountEvents(item, event);
    return StepUntil([&] { return CountEvents(item, event) > before; }, maxTicks);
}

void TestLevel::SetStick(float angle, int level)
{
    const Vect2 axes = Vect2::FromAngle(angle) * (float(level) / kFullDeflection);
    controller.axes[Input::kLeftX] = axes.x;
    controller.axes[Input::kLeftY] = axes.y;
    controller.leftAngle = level > 0 ? angle : 0.0f;
    controller.leftLevel = level;
}

void TestLevel::Tap(Input::GameControl control)
{
    const std::uint16_t held = controller.buttons;
    controller.Press(control);
    Step();
    controller.buttons = held;
}

Sim::cGameItem* TestLevel::FindItem(std::string_view name) const
{
    if (name == "player" && simulation->GetPlayerCount() > 0)
        return simulation->GetPlayerItem();

    const cHashedString key(name);
    const Sim::cGameItemRegistry& registry = simulation->GetRegistry();
    Sim::cGameItem* firstOfType = nullptr;
    for (const auto items : {registry.GetActiveItems(), std::span(registry.GetPendingItems())})
        for (Sim::cGameItem* item : items)
        {
            if (item->State().tags.Contains(key))
                return item;
            if (!firstOfType && item->GetAttributes().id == key)
                firstOfType = item;
        }
    return firstOfType;
}

Sim::cGameItem& TestLevel::Item(std::string_view name) const
{
    Sim::cGameItem* item = FindItem(name);
    if (!item)
        throw std::runtime_error("the level has no item '" + std::string(name) + "'");
    return *item;
}

sValue TestLevel::Value(std::string_view name, cHashedString key) const
{
    sValue value;
    Item(name).GetValue(key, value);
    return value;
}

bool TestLevel::Ask(std::string_view name, cHashedString key, cHashedString argument) const
{
    bool answer = false;
    return Item(name).QueryBool(key, argument, answer) && answer;
}

Sim::cGameItem& TestLevel::Spawn(std::string_view item)
{
    const std::vector<Sim::cGameItem*>& pending = simulation->GetRegistry().GetPendingItems();
    const std::size_t index = pending.size();
    if (!Run("{" + files.SpawnActionFor(item) + "}") || pending.size() == index)
        throw std::runtime_error("cannot spawn " + std::string(item) + ":\n" + Log().Text());
    return *pending[index];
}

bool TestLevel::Run(std::string_view actions, std::string_view subject)
{
    const LuaObject table = LuaObject::Evaluate(actions);
    Sim::ActionList& list = actionLists.emplace_back();
    if (!table.IsTable() || !Sim::LoadActionList(list, table, {&data, data.registry.get()}))
        return false;
    Sim::ExecuteActionList(list, subject.empty() ? Sim::Context::Of(*simulation) : Sim::Context::Of(Item(subject)));
    return true;
}

const NameList& TestLevel::Events(std::string_view name) const
{
    return HistoryOf(name).events;
}

const NameList& TestLevel::Events(Sim::ItemId id) const
{
    return histories[id].events;
}

int TestLevel::CountEvents(std::string_view name, cHashedString event) const
{
    return int(std::ranges::count(Events(name), event));
}

const NameList& TestLevel::StartEvents(std::string_view name) const
{
    return HistoryOf(name).startEvents;
}

int TestLevel::CountSimEvents(cHashedString type) const
{
    return int(std::ranges::count(simEvents, type));
}

void TestLevel::ClearEvents()
{
    for (auto& [id, history] : histories)
        history.events.clear();
    simEvents.clear();
    external.events.clear();
}

void TestLevel::OnSimEvent(const Sim::cSimEvent& event)
{
    simEvents.push_back(event.GetType());
    if (const auto* generic = event.As<Sim::cGenericEvent>())
        simEvents.push_back(generic->event);
}

void TestLevel::OnItemEvent(const Sim::cGameItem& item, cHashedString event)
{
    sItemHistory& history = histories[item.GetId()];
    history.tags.AddAll(item.State().tags);
    history.type = item.GetAttributes().id;
    history.events.push_back(event);
}

const TestLevel::sItemHistory& TestLevel::HistoryOf(std::string_view name) const
{
    if (const Sim::cGameItem* item = FindItem(name))
        return histories[item->GetId()];
    for (const auto& [id, history] : histories)
        if (history.tags.Contains(cHashedString(name)) || history.type == cHashedString(name))
            return history;
    throw std::runtime_error("the level has never had an item '" + std::string(name) + "'");
}
