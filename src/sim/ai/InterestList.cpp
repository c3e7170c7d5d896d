#include "sim/ai/InterestList.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace AI
{
namespace
{
constexpr float kRefreshDistance = 512.0f;

bool Refreshes(const Interest& newer, const Interest& older)
{
    return newer.type == older.type && newer.priority == older.priority && newer.sense == older.sense &&
           newer.position.DistanceSq(older.position) < kRefreshDistance * kRefreshDistance;
}
} // namespace

Interest& cInterestList::Insert(const Interest& interest)
{
    interests.push_back(interest);
    interests.back().id = nextId++;
    return interests.back();
}

void cInterestList::Clear()
{
    interests.clear();
    currentId = Interest::kNone;
    timeWithCurrent = 0.0f;
}

bool cInterestList::Update(float elapsed)
{
    Age(elapsed);
    timeWithCurrent += elapsed;
    if (interests.empty())
    {
        currentId = Interest::kNone;
        return false;
    }

    const Interest chosen = MostUrgent();
    bool isNews = false;
    if (chosen.id != currentId)
    {
        const Interest* previous = GetCurrent();
        isNews = !previous || !Refreshes(chosen, *previous);
        currentId = chosen.id;
        timeWithCurrent = 0.0f;
    }
    interests.assign(1, chosen);
    return isNews;
}

Interest* cInterestList::GetCurrent()
{
    return const_cast<Interest*>(std::as_const(*this).GetCurrent());
}

const Interest* cInterestList::GetCurrent() const
{
    const auto found = std::ranges::find(interests, currentId, &Interest::id);
    return found != interests.end() ? &*found : nullptr;
}

void cInterestList::Age(float elapsed)
{
    for (Interest& interest : interests)
        interest.time -= elapsed;
    std::erase_if(interests, [](const Interest& interest) { return interest.investigated || interest.time < 0.0f; });
}

/// Among equal priorities the newest wins.
const Interest& cInterestList::MostUrgent() const
{
    return *std::ranges::max_element(interests.rbegin(), interests.rend(), {}, &Interest::priority);
}
} // namespace AI
