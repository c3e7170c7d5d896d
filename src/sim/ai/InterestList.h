#pragma once

#include "sim/ai/Interest.h"

#include <cstdint>
#include <vector>

namespace AI
{
/// The interest a brain attends to, followed by those that arrived since the last update.
class cInterestList
{
public:
    Interest& Insert(const Interest& interest);
    void Clear();

    /// Ages the interests, makes the most urgent one current and forgets the others. Returns true when the one
    /// chosen is news, rather than the current one or more of the same.
    bool Update(float elapsed);

    Interest* GetCurrent();
    const Interest* GetCurrent() const;
    std::int32_t GetCurrentId() const { return currentId; }
    float GetTimeWithCurrent() const { return timeWithCurrent; }
    std::size_t GetCount() const { return interests.size(); }

private:
    void Age(float elapsed);
    const Interest& MostUrgent() const;

    std::vector<Interest> interests;
    std::int32_t nextId = 0;
    std::int32_t currentId = Interest::kNone;
    float timeWithCurrent = 0.0f;
};
} // namespace AI
