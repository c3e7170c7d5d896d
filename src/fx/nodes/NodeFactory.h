#pragma once

#include "fx/nodes/FXNode.h"

#include <memory>
#include <vector>

namespace FX
{

/// Reads one node, with all below it. Null for an unknown kind, a node that does not load, or a failed reader.
std::unique_ptr<FXNode> CreateNode(FXLoadContext& context);

/// Children that cannot be made are left out.
void LoadChildList(std::vector<std::unique_ptr<FXNode>>& children, FXLoadContext& context);

} // namespace FX
