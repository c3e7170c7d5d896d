#pragma once

#include "rendering/device/Graphics.h"

namespace FGraphics
{

/// Calls two member functions of its owner when the device is lost and reset, for as long as it lives.
template <class Owner, void (Owner::*OnLost)(), void (Owner::*OnReset)()>
class cDeviceListener
{
public:
    explicit cDeviceListener(Owner& owner) : owner(&owner)
    {
        AddDeviceLostCallback(&owner, Call<OnLost>);
        AddDeviceResetCallback(&owner, Call<OnReset>);
    }

    cDeviceListener(const cDeviceListener&) = delete;
    cDeviceListener& operator=(const cDeviceListener&) = delete;

    ~cDeviceListener()
    {
        RemoveDeviceLostCallback(owner, Call<OnLost>);
        RemoveDeviceResetCallback(owner, Call<OnReset>);
    }

private:
    template <void (Owner::*Member)()>
    static void Call(void* object)
    {
        (static_cast<Owner*>(object)->*Member)();
    }

    Owner* owner;
};

} // namespace FGraphics
