#pragma once

#include "sim/core/Fwd.h"

#include <cstdint>

/// A digest of all that a quick save holds, and of each item's motion, state and health, which one leaves out.
/// Only between steps.
std::uint64_t HashState(const Sim::cSimulation& simulation);
