#pragma once

class cValStore;

namespace Sim
{

class cGameItem;
class cSimulation;

/// What conditions, transitions and actions are evaluated against.
struct Context
{
    /// The item is both self and subject.
    static Context Of(cGameItem& item);
    /// The simulation is self, and there is no subject.
    static Context Of(cSimulation& simulation);

    cSimulation* simulation = nullptr;
    cValStore* self = nullptr; ///< Where named values are read and written: an item or the simulation.
    cGameItem* subject = nullptr;
    cSimulation* origin = nullptr; ///< Carried unchanged through every change of self and subject.
};

} // namespace Sim
