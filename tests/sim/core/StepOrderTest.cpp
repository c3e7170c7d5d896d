#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "support/sim/TestLevelFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Sim;

namespace
{

/// A simulation whose managers and components do nothing but note each call.
class cTracingSimulation final : public cSimulation
{
public:
    using cSimulation::cSimulation;

    void CreateItemComponents(cGameItem& item) override;

    std::string trace;
    std::function<void(cGameItem&)> onPhysicsUpdate;

private:
    void CreateManagers() override;
    void Populate() override {}
};

cTracingSimulation& Tracer(cSimulation& simulation)
{
    return static_cast<cTracingSimulation&>(simulation);
}

class cTracingManager final : public cSimComponent
{
public:
    cTracingManager(cSimulation& owner, const char* label) : cSimComponent(owner), name(label) {}

    const char* GetName() const override { return name; }
    void PreUpdate() override { Note("<"); }
    void Update(float) override { Note("!"); }
    void PostUpdate() override { Note(">"); }

private:
    void Note(const char* phase) const { Tracer(GetSimulation()).trace += std::string(name) + phase + " "; }

    const char* name;
};

template <char Letter>
class cTracingComponent final : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "tracing"; }
    void PreUpdate() override { Note('<'); }
    void PostUpdate() override { Note('>'); }
    void Update(float) override
    {
        Note('!');
        if (Letter == 'p' && Tracer(GetSimulation()).onPhysicsUpdate)
            Tracer(GetSimulation()).onPhysicsUpdate(GetItem());
    }

private:
    void Note(char phase) const
    {
        Tracer(GetSimulation()).trace += Letter + std::to_string(GetItem().GetId()) + phase + ' ';
    }
};

void cTracingSimulation::CreateManagers()
{
    AddComponent("Other"_hash, std::make_unique<cTracingManager>(*this, "other"));
    AddComponent("PhysicsWorld"_hash, std::make_unique<cTracingManager>(*this, "world"));
}

void cTracingSimulation::CreateItemComponents(cGameItem& item)
{
    item.AddComponent(ComponentKind::Physics, std::make_unique<cTracingComponent<'p'>>(item));
    item.AddComponent(ComponentKind::Brain, std::make_unique<cTracingComponent<'b'>>(item));
    item.AddComponent(ComponentKind::Combat, std::make_unique<cTracingComponent<'c'>>(item));
    item.AddComponent(ComponentKind::StateGraph, std::make_unique<cTracingComponent<'s'>>(item));
}

class StepOrder : public testing::Test
{
protected:
    StepOrder() { simulation.Start(); }

    cGameItemRegistry& Registry() const { return simulation.GetRegistry(); }
    cGameItem& Spawn() const { return *Registry().SpawnItem("crate"_hash); }
    std::string Step()
    {
        simulation.trace.clear();
        simulation.Step();
        return simulation.trace;
    }

    TestLevelFiles files{"floor{ y = 0 }"};
    cTracingSimulation simulation{*files.Load(), files.StartParams(), nullptr};
};

} // namespace

TEST_F(StepOrder, WorldThenItemsKindByKindThenTheOtherManagers)
{
    Spawn();
    Spawn();
    EXPECT_EQ(Step(), "other< world< world! "
                      "p0< b0< c0< s0< p1< b1< c1< s1< "
                      "p0! p1! s0! s1! c0! c1! b0! b1! other! "
                      "p0> b0> c0> s0> p1> b1> c1> s1> other> world> ");
}

TEST_F(StepOrder, ItemSpawnedInAStepIsFoundAtOnceAndUpdatedFromTheNext)
{
    Spawn();
    simulation.onPhysicsUpdate = [&](cGameItem&) {
        if (simulation.GetTickCount() > 1)
            return;
        cGameItem& child = Spawn();
        EXPECT_EQ(simulation.FindGameItem(1), &child);
        EXPECT_EQ(Registry().GetActiveItems().size(), 1u);
    };
    EXPECT_EQ(Step().find("p1"), std::string::npos);
    EXPECT_EQ(Registry().GetActiveItems().size(), 2u);
    EXPECT_NE(Step().find("p1!"), std::string::npos);
}

TEST_F(StepOrder, ItemThatRetiresItselfLivesToTheEndOfTheStep)
{
    Spawn();
    simulation.onPhysicsUpdate = [&](cGameItem& item) {
        EXPECT_TRUE(Registry().RetireItem(item.GetId()));
        EXPECT_FALSE(Registry().RetireItem(item.GetId()));
    };
    EXPECT_NE(Step().find("s0>"), std::string::npos);
    EXPECT_EQ(simulation.FindGameItem(0), nullptr);
    EXPECT_EQ(Spawn().GetId(), 1) << "ids are not used twice";
}

TEST_F(StepOrder, FrozenItemsSkipOnlyTheirUpdate)
{
    Spawn().Freeze(1.5f * kTickSeconds);
    Spawn().State().tags.Add("notimestop"_hash);
    const auto updates = [&] {
        const std::string trace = Step();
        EXPECT_NE(trace.find("s0>"), std::string::npos);
        return std::pair(trace.find("p0!") != std::string::npos, trace.find("p1!") != std::string::npos);
    };
    EXPECT_EQ(updates(), std::pair(false, true));
    EXPECT_EQ(updates(), std::pair(false, true));
    EXPECT_EQ(updates(), std::pair(true, true));

    simulation.State().timeStop = 1.5f * kTickSeconds;
    EXPECT_EQ(updates(), std::pair(false, true));
    EXPECT_EQ(updates(), std::pair(true, true));
}
