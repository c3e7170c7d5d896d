#pragma once

#include "sim/ai/Waypoint.h"
#include "sim/ai/behaviours/Behaviour.h"

#include <vector>

namespace AI
{
/// Goes back and forth between a point ahead and a point behind. At each it pauses for "searchtime" or, without
/// one, until the state graph sets the item's counter "nextsearchpoint" to 1.
class SearchBehaviour : public cBehaviour
{
public:
    using cBehaviour::cBehaviour;
    const char* GetName() const override { return "SEARCH"; }
    void Start(const cParamTable& params) override;

    const std::vector<sWaypoint>& GetSearchPoints() const { return points; }

protected:
    virtual void BuildSearchPoints(const cParamTable& params);

    /// True when the point is reached.
    virtual bool ApproachSearchPoint(const cParamTable& params, float dt, const sWaypoint& point, cTagSet& tags);

    float DrawSearchDistance(const cParamTable& params) const;

    /// The end of the step, or just short of what is in its way.
    Vect2 ReachOut(Vect2 from, Vect2 step) const;

    void AddSearchPoint(const cParamTable& params, Physics::sSurfacePoint place);

private:
    void Reset() override;
    void DoUpdate(float dt, const cParamTable& params, cTagSet& tags) override;

    float LimitToSurface(float distance, Side side) const;
    void WidenSearch(const cParamTable& params, cTagSet& tags);
    bool HasPausedLongEnough(float dt, float pauseTime);
    bool IsReleased(cTagSet& tags);

    std::vector<sWaypoint> points;
    std::size_t index = 0;
    float pauseTimer = 0.0f;
    bool reached = false; ///< The current point.
    bool visited = false; ///< Any point.
    bool extended = false;
};

/// Stands still and sweeps the aim between two points on either side of the focus.
class AimSearchBehaviour final : public SearchBehaviour
{
public:
    using SearchBehaviour::SearchBehaviour;
    const char* GetName() const override { return "AIMSEARCH"; }
    bool UpdatesEveryTick() const override { return true; }

private:
    void BuildSearchPoints(const cParamTable& params) override;
    bool ApproachSearchPoint(const cParamTable& params, float dt, const sWaypoint& point, cTagSet& tags) override;
};
} // namespace AI
