#include "presentation/cinematics/Cinematic.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Presentation
{
namespace
{

bool EverFallsDue(const ActionDefinition& action)
{
    return std::isfinite(action.time) && action.time >= 0.0f;
}

} // namespace

Cinematic::Cinematic(std::shared_ptr<const CinematicDefinition> of, const sActionContext& context, bool skippable)
    : definition(std::move(of)), host(context.host), canSkip(skippable)
{
    for (const auto& action : definition->startActions)
        startList.push_back(action->CreateAction(context));
    for (const auto& action : definition->timedActions)
        if (EverFallsDue(*action))
            timedList.push_back(action->CreateAction(context));
    for (const auto& action : definition->endActions)
        endList.push_back(action->CreateAction(context));
}

void Cinematic::Update(float dt)
{
    if (isPaused)
        return;
    if (state == State::Starting)
    {
        StartAll(startList);
        UpdateRunning(0.0f);
        state = State::Playing;
        return;
    }
    if (state == State::Playing)
        UpdatePlaying(dt);
    if (state == State::Ending)
    {
        UpdateRunning(dt);
        if (running.empty())
            state = State::Finished;
    }
}

void Cinematic::UpdatePlaying(float dt)
{
    elapsed += dt;
    StartDueActions(dt == kSkipSeconds ? std::numeric_limits<float>::infinity() : elapsed);
    UpdateRunning(dt);
    if (running.empty() && timedList.empty())
    {
        StartAll(endList);
        state = State::Ending;
    }
}

void Cinematic::Start(ActionList& list, ActionList::iterator action)
{
    running.splice(running.end(), list, action);
    (*action)->Start();
}

void Cinematic::StartAll(ActionList& list)
{
    while (!list.empty())
        Start(list, list.begin());
}

void Cinematic::StartDueActions(float before)
{
    for (auto next = timedList.begin(); next != timedList.end();)
        if (const auto action = next++; (*action)->GetDefinition().time < before)
            Start(timedList, action);
}

void Cinematic::UpdateRunning(float dt)
{
    for (auto next = running.begin(); next != running.end();)
    {
        const auto position = next++;
        Action& action = **position;
        if (action.Update(dt))
            continue;
        action.End();
        if (action.GetDefinition().revertAtEnd && state != State::Ending)
        {
            action.SetReverting(true);
            endList.splice(endList.end(), running, position);
        }
        else
            running.erase(position);
    }
}

void Cinematic::SetPaused(bool pause)
{
    if (std::exchange(isPaused, pause) == pause)
        return;
    for (const auto& action : running)
        action->SetPaused(pause);
}

void Cinematic::Skip()
{
    SetPaused(false);
    for (const auto& action : running)
        action->Skip();
    Stop();
    if (host)
        host->StopAllRumble();
}

void Cinematic::Stop()
{
    SetPaused(false);
    while (!IsFinished())
        Update(kSkipSeconds);
}

} // namespace Presentation
