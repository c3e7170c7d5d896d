#pragma once

#include "contentbuild/animation/CanimWriter.h"

namespace ContentBuild
{

class cSourceValue;

/// An unnamed rig is the animation that items show by default.
std::string GetRigName(const cSourceValue& rig);

/// Works a rig's key poses out frame by frame, down the joints, into a timeline with one layer for each joint.
sTimelineSource BakeRig(const cSourceValue& rig, int fps);

} // namespace ContentBuild
