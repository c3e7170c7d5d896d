#include "app/FramePacer.h"

#include "rendering/device/Display.h"

#include <thread>

void cFramePacer::WaitForNextFrame()
{
    constexpr float kShareOfRefresh = 0.9f;
    const std::chrono::duration<float> shortestFrame(kShareOfRefresh / FGraphics::GetMonitorRefreshRate());
    std::this_thread::sleep_until(frameStart +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(shortestFrame));
    frameStart = std::chrono::steady_clock::now();
}
