#include "contentbuild/textures/TextureWriter.h"
#include "rendering/RenderingFixture.h"
#include "rendering/device/Device.h"
#include "rendering/text/TextRenderer.h"
#include "resources/TextureManager.h"
#include "support/LogCapture.h"
#include "util/FileSystem.h"

namespace
{

using namespace FGraphics;

constexpr const char* kFourByThree = "Fullscreen=0\nWidth=1024\nHeight=768";

/// The offscreen driver's one monitor has only this mode.
constexpr sDisplayMode kDesktop{1024, 768};

class Display : public testing::Test
{
protected:
    ~Display() override { Shutdown(); }

    TestFiles files;
};

TEST_F(Display, ThePictureIsLetterboxed)
{
    const TestGraphics graphics(files, {kFourByThree});
    EXPECT_EQ(GetLetterbox(), (sPixelRect{0, 96, 1024, 576}));
    EXPECT_EQ(WindowToViewport(512, 10), (Vect2{0.5f, 1.0f}));
    EXPECT_EQ(WindowToViewport(1024, 672), (Vect2{1.0f, 0.0f}));
    EXPECT_EQ(ComputeLetterbox({2560, 1080}, {64, 27}), (sPixelRect{320, 0, 1920, 1080}));

    BeginFrame();
    Clear(kBlue);
    BeginRenderToTexture(GetTarget(Target::Overlay));
    BeginRenderToTexture(nullptr);
    Clear(kGreen);
    EndRenderToTexture();
    SetViewportRect(0, 1, 0, 0, 0.5f, 0.5f);
    Clear(kRed);
    EndRenderToTexture();
    SetBatchTexture(GetTarget(Target::Overlay), {}, {1, 1}, {});
    DrawRect({-512, -288}, {512, 288}, kWhite);

    const Picture window = Picture::OfWindow();
    for (const auto& [y, colour] : {std::pair{95, Colour32{}}, {96, {255, 0, 0}}, {671, {0, 0, 255}}, {672, {}}})
        EXPECT_EQ(window.Mismatch(100, y, colour), "");
}

TEST_F(Display, AModeChangeTellsItsListenersAndKeepsTextures)
{
    const TestGraphics graphics(files, {kFourByThree});
    files.Write("green.tex", ContentBuild::EncodeTexture({4, 4, {0, 255, 0, 255}}));
    const Rendering::VirtualTexture& texture = *Rendering::TextureManager::Instance().Load("green.tex");
    const auto drawCorner = [&] {
        BeginFrame();
        BeginSceneTargets();
        BindTexture(texture);
        DrawRect({-1000, -1000}, {1000, 1000}, kWhite);
        EndSceneTargets();
        EndFrame();
        return Picture::OfBackBuffer().At(GetLetterbox().width - 1, GetLetterbox().top).g;
    };
    EXPECT_EQ(drawCorner(), 255);

    std::string calls;
    const DeviceCallback onLost = [](void* log) { *static_cast<std::string*>(log) += "lost "; };
    const DeviceCallback onReset = [](void* log) { *static_cast<std::string*>(log) += "reset "; };
    AddDeviceResetCallback(&calls, onReset);
    AddDeviceLostCallback(&calls, onLost);
    RemoveDeviceLostCallback(&calls, onReset);

    const sAdapter adapter = GetDisplaySettings().adapter;
    EXPECT_TRUE(ChangeDisplayMode({16, 9}, adapter, {1280, 720}, false));
    EXPECT_EQ(calls, "lost reset ");
    EXPECT_EQ(GetTarget(Target::BloomA)->levels[0].width, 320);
    EXPECT_EQ(drawCorner(), 255);
    RemoveDeviceLostCallback(&calls, onLost);

    EXPECT_FALSE(ChangeDisplayMode({1, 1}, adapter, {100000, 100000}, false));
    EXPECT_FALSE(ChangeDisplayMode({4, 3}, adapter, {800, 600}, true));
    EXPECT_FALSE(ChangeDisplayMode({16, 9}, {7}, {1280, 720}, false));
    EXPECT_FALSE(IsDeviceLost());
    EXPECT_TRUE(GetDisplaySettings().windowed);
    EXPECT_EQ(GetLetterbox(), (sPixelRect{0, 0, 1280, 720}));
    EXPECT_EQ(drawCorner(), 255);
}

TEST_F(Display, AnySettingsFileStartsTheGame)
{
    struct sCase
    {
        const char* file;
        sDisplayMode mode;
        sAspectRatio aspect;
        bool windowed;
        sInitParams params;
    };
    const sCase cases[] = {
        {"[Settings]\nFullscreen=0\nWidth=1000\nHeight=600\nAspectRatio=4:3", {1000, 600}, {5, 3}, true},
        {"[Settings]\nFullscreen=0\nWidth=junk\nHeight=600", {1280, 720}, {16, 9}, true},
        {"[Settings]\nWidth=99999999999\nHeight=1", {1024, 576}, {16, 9}, true},
        {"[Settings]\nFullscreen=yes\nWidth=1024\nHeight=768\nAspectRatio=5:0", kDesktop, {16, 9}, false},
        {"[Settings]\nFullscreen=1\nWidth=1920\nHeight=1080", kDesktop, {16, 10}, false},
        {"[Settings]\nFullscreen=0\nMonitor=3", kDesktop, {4, 3}, false},
        {"\x01\xFF[[=\n=]", kDesktop, {4, 3}, false},
        {"[Settings]\nFullscreen=1", {1280, 720}, {16, 9}, true, {.forceWindowed = true}},
        {"[Settings]\nFullscreen=0\nWidth=800", {1280, 720}, {16, 9}, true, {.windowed = true}},
    };

    TestGraphics::Install(files);
    for (const sCase& c : cases)
    {
        Util::SaveFile(kSettingsPath, c.file);
        ASSERT_TRUE(Initialize(c.params)) << c.file << GetFailureReason();
        const sDisplaySettings& settings = GetDisplaySettings();
        EXPECT_TRUE(settings.mode == c.mode && settings.aspect == c.aspect && settings.windowed == c.windowed)
            << c.file;
        BeginFrame();
        EndFrame();
        Shutdown();
    }
}

TEST_F(Display, SettingsAreWrittenBackInOrder)
{
    const TestGraphics graphics(files, {"Bloom=true"});
    SetBlurEnabled(false);
    Util::SaveFile(kSettingsPath, "");
    SaveSettings();
    EXPECT_EQ(Util::LoadFile(kSettingsPath).Text(),
              "[Settings]\r\nHeight=720\r\nWidth=1280\r\nAspectRatio=16:9\r\nMonitor=0\r\nFullscreen=0\r\n"
              "RefreshRate=60\r\nBloom=0\r\nBlur=0\r\nDisplacement=1\r\n");
}

TEST_F(Display, ModesAreOfferedToSuitTheMonitor)
{
    const TestGraphics graphics(files);
    Device().output.monitors = {
        {"A monitor with a very long name indeed",
         {1920, 1080, 60},
         {{1920, 1080, 60}, {1920, 1080, 59}, {1600, 900, 75}, {1280, 768, 59}, {800, 600, 0}}}};
    const sAdapter adapter = EnumerateAdapters().at(0);

    EXPECT_EQ(adapter.name, "(1) A monitor with a very long ");
    EXPECT_EQ(EnumerateModes(adapter), (std::vector<sDisplayMode>{{1920, 1080}, {1280, 768}, {800, 600}}));
    EXPECT_EQ(GetAspectRatios(adapter), (std::vector<sAspectRatio>{{8, 5}, {16, 9}, {5, 4}, {4, 3}, {5, 3}}));
    EXPECT_EQ(GetWindowedModes(adapter).size(), 6u);

    const sDisplayMode cases[][3] = {
        // Asked for, on the full screen, in a window.
        {{1280, 768}, {1280, 768}, {1280, 720}},
        {{1600, 900}, {1280, 768}, {1600, 900}},
        {{100, 100}, {800, 600}, {640, 360}},
        {{5000, 5000}, {800, 600}, {1920, 1080}},
    };
    for (const auto& [wanted, fullscreen, window] : cases)
    {
        sDisplayMode valid = wanted;
        sDisplayMode clamped = wanted;
        ValidateFullscreenMode(valid);
        ClampWindowedSize(clamped);
        EXPECT_TRUE(valid == fullscreen && clamped == window) << wanted.width;
    }
}

TEST_F(Display, AMissingOrBrokenShaderFailsTheStart)
{
    for (const char* name : {"font", "bloom"})
    {
        TestGraphics::Install(files);
        std::filesystem::remove(files.DataFolder() / "shaders" / (name + std::string(".fxc")));
        const LogCapture log;
        EXPECT_FALSE(Initialize({}));
        EXPECT_EQ(log.Count("Failed to load one of the game shaders"), 1);
    }

    files.Write("shaders/bloom.fxc", "#pragma technique 0 Broken Place Fill\nvoid Place() { misspelt = 1; }");
    const LogCapture log;
    EXPECT_FALSE(Initialize({}));
    EXPECT_TRUE(log.Count("shaders/Bloom.fxc does not compile") == 1 && log.Count("misspelt") == 1) << log.Text();
    EXPECT_FALSE(IsInitialized());
    EXPECT_EQ(GetTextRenderer().MeasureText({}, L"nothing"), Vect2{});
}

TEST(HandleTable, HandlesRunOutAndComeBackTwoFrameEndsAfterTheirRelease)
{
    HWResourceTable<int> table(2);
    EXPECT_EQ(table.Allocate(std::make_unique<int>()), 1);
    EXPECT_EQ(table.Allocate(std::make_unique<int>()), 0);
    table.AddReference(0);
    for (const int handle : {0, 1, 1, -1, 2})
        table.Release(handle);

    table.EndFrame();
    EXPECT_EQ(table.Allocate(std::make_unique<int>()), -1);
    table.EndFrame();
    EXPECT_TRUE(table.Find(0) && !table.Find(1));
    EXPECT_EQ(table.Allocate(std::make_unique<int>()), 1);
    EXPECT_EQ(table.Allocate(std::make_unique<int>()), -1);
}

} // namespace
