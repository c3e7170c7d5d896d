#pragma once

#include "support/gpu/Picture.h"

#include <memory>
#include <string>

class TestFiles;

struct sTestGraphicsOptions
{
    /// Lines for the "Settings" section of the display settings. The window is 1280 x 720 unless they say otherwise.
    std::string settings;
    /// The managers of textures, texture banks and fonts. Switch this off where something else holds them.
    bool resourceManagers = true;
};

/// Real OpenGL without a display. It writes the game's shaders and its default texture into `files`, which must
/// outlive it, and starts the graphics device. Any OpenGL error ends the program with the driver's message.
class TestGraphics
{
public:
    explicit TestGraphics(const TestFiles& files, const sTestGraphicsOptions& options = {});
    ~TestGraphics();

    /// The first half alone, for a test that starts the device itself.
    static void Install(const TestFiles& files, const std::string& settings = {});

private:
    struct sManagers;
    std::unique_ptr<sManagers> managers;
};
