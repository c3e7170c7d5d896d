#pragma once

#include <cstdint>
#include <string>

/// The front end of the one graphics device. Each header of this folder holds one of its services; this one is the
/// device's life and its frames. Main thread only, unless a function says otherwise.
namespace FGraphics
{

struct sInitParams
{
    std::string title = "Unnamed";
    bool showWindow = true;
    bool windowed = false;      ///< Ignores the settings file and opens a window of the reference size.
    bool forceWindowed = false; ///< Offers no full-screen modes.
};

/// Opens the window and makes everything that drawing needs. On false nothing is left open.
bool Initialize(const sInitParams& params);
void Shutdown();
bool IsInitialized();
/// What kept the last `Initialize` from succeeding.
const std::string& GetFailureReason();

/// A change of display mode loses the device and then resets it, which makes all render targets anew.
/// Textures and vertex buffers keep their contents.
using DeviceCallback = void (*)(void* object);
void AddDeviceLostCallback(void* object, DeviceCallback function);
void AddDeviceResetCallback(void* object, DeviceCallback function);
void RemoveDeviceLostCallback(void* object, DeviceCallback function);
void RemoveDeviceResetCallback(void* object, DeviceCallback function);
bool IsDeviceLost();

/// Clears to black and starts with alpha blending, the depth test, point sampling and no textures, in a space of
/// one unit to a pixel centred on the viewport.
void BeginFrame();
/// Presents, then deletes the textures and buffers that were released in the frame before.
void EndFrame();

/// From 0 (dark) through 0.5 (unchanged) to 1 (bright).
void SetGamma(float value);
float GetGamma();

/// Counted from `BeginFrame`.
std::uint32_t GetDrawCallCount();

} // namespace FGraphics
