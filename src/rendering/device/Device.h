#pragma once

#include "platform/gpu/Context.h"
#include "platform/gpu/Framebuffer.h"
#include "platform/gpu/Presenter.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/VertexArray.h"
#include "platform/window/Window.h"
#include "rendering/device/ActorShading.h"
#include "rendering/device/Drawing.h"
#include "rendering/device/EffectManager.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/HWResourceTable.h"
#include "rendering/device/PostEffects.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/RenderTargets.h"
#include "resources/HWTexture.h"
#include "util/Assert.h"
#include "util/Matrix4.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class ITextRenderer;

/// The state behind the front end, and the calls that its files make of each other. For rendering/ only.
namespace FGraphics
{

/// The window and what draws to it.
struct sOutput
{
    Platform::Desktop desktop;
    std::vector<Platform::sMonitor> monitors;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Gpu::Context> context;
    std::optional<Gpu::Presenter> presenter;
    std::optional<Gpu::Framebuffer> framebuffer;
    std::unique_ptr<Gpu::Texture> backBuffer; ///< Ours, so that it is the right way up and gamma can follow.
    std::unique_ptr<Gpu::Texture> depthBuffer;
    sPixelRect letterbox;
    float gamma = 0.5f;
};

struct sRenderState
{
    std::optional<BlendMode> blendMode; ///< Empty until the frame sets one, so that the first always takes effect.
    bool alphaTest = false;
    bool depthTest = false;
    bool depthWrite = true;
    DepthFunction depthFunction = DepthFunction::LessEqual;
    sPixelRect viewport;
    std::array<HWTexture*, kTextureStageCount> textures{};
    std::array<std::optional<Gpu::Sampler>, kTextureStageCount> samplers;
};

struct sTransforms
{
    std::array<std::vector<Matrix4>, 3> stacks{{{Matrix4{}}, {Matrix4{}}, {Matrix4{}}}};
    std::optional<Matrix4> product; ///< Empty once a top has changed.
};

struct sBatch
{
    static constexpr std::size_t kCapacity = 18000; ///< In vertices; a whole number of quads.

    Rendering::Effect* effect = nullptr;
    int technique = 0;
    VertexFormat kind = VertexFormat::None;
    std::vector<std::byte> storage = std::vector<std::byte>(kCapacity * sizeof(sSpriteVertex));
    std::size_t pendingVertices = 0;

    Vect2 uvOffset;
    Vect2 uvScale{1.0f, 1.0f};
    Vect2 textureSize;
    float depth = 0.0f;
    Colour tint = kWhite;
    std::vector<sActorShading> shadingStack;
    std::vector<sColouredVertex> untextured; ///< Scratch for lines and triangles.
};

struct sEffects
{
    static constexpr std::size_t kKindCount = std::size_t(EffectKind::LevelTile) + 1;

    struct sLoaded
    {
        cHashedString key;
        Rendering::Effect* effect = nullptr;
    };

    Rendering::EffectManager manager;
    std::array<sLoaded, kKindCount> byKind;
    sLoaded displacement;
    sLoaded fullscreen;
    sLoaded bloom;

    Rendering::Effect* direct = nullptr;
    int directTechnique = 0;
};

struct sGeometry
{
    static constexpr std::size_t kBufferHandleCount = 8192;

    HWResourceTable<VertexBuffer> buffers{kBufferHandleCount};
    VertexBuffer* bound = nullptr;
    std::array<std::unique_ptr<Gpu::VertexArray>, std::size_t(VertexFormat::Count)> streams;
};

struct sDisplacementDraw
{
    float refraction;
    HWTexture* texture;
    std::optional<VertexBufferHandle> buffer; ///< Empty for the queued sprites.
    std::uint32_t vertexCount;
    std::uint32_t firstVertex;
    float depth;
};

struct sPostEffects
{
    bool bloomSupported = true;
    bool depthTargetSupported = true;
    sGaussianBlur blur;
    sRadialBlur radialBlur;
    std::vector<sDisplacementDraw> displacements;
    std::vector<sTexturedVertex> displacementSprites;
};

struct sCallback
{
    void* object;
    DeviceCallback function;

    bool operator==(const sCallback&) const = default;
};

struct sDevice
{
    explicit sDevice(const sInitParams& params);
    ~sDevice();

    sInitParams params;
    sDisplaySettings settings;
    sOutput output; ///< Before everything that lives on the GPU.
    sRenderState state;
    sTransforms transforms;
    sBatch batch;
    sEffects effects;
    sGeometry geometry;
    sPostEffects post;
    std::array<std::unique_ptr<HWTexture>, std::size_t(Target::Count)> targets;
    std::vector<Gpu::sTargets> targetScopes;
    std::unique_ptr<HWTexture> builtInTexture;
    std::unique_ptr<ITextRenderer> textRenderer;
    std::vector<sCallback> lostCallbacks;
    std::vector<sCallback> resetCallbacks;
    bool lost = false;
    std::uint32_t drawCalls = 0;
};

/// Null while the device is not started.
extern sDevice* currentDevice;

inline sDevice& Device()
{
    VANTOREL_ASSERT(currentDevice);
    return *currentDevice;
}

// Start-up and mode changes.
void LoadSettings();
/// Gives the window and the back buffer the settings' mode, opening them first if need be.
bool ApplyDisplayMode(std::string& error);
bool LoadEffects();
void CreateTargets();
void LoadBuiltInTexture();
void OnDeviceLost();
void OnDeviceReset();

// Frames.
/// Sends the state that a frame starts with, whatever the cache holds.
void ResetRenderState();
/// The letterboxed area of the back buffer, or all of the innermost scope's target.
sPixelRect GetPictureRect();
/// Binds the targets of the innermost scope, or the back buffer with its letterbox as the viewport.
void BindCurrentTargets();
void SetViewport(const sPixelRect& rect, float minZ = 0.0f, float maxZ = 1.0f);
/// Draws the back buffer to the window's hidden side.
void DrawToWindow();

// Drawing.
/// Uploads the texture if it has not been yet. Null for null, and for a texture that the GPU refuses.
Gpu::Texture* GetGpuTexture(HWTexture* texture);
std::unique_ptr<Gpu::VertexArray> CreateVertexArray(VertexFormat format);

struct sDraw
{
    Rendering::Effect* effect;
    int technique = 0;
    Gpu::Primitive primitive = Gpu::Primitive::Triangles;
    std::optional<int> onlyPass;
};

/// These two run the passes of a technique, and leave the pending batch alone.
void DrawFromMemory(const sDraw& draw, VertexFormat format, std::span<const std::byte> vertices);
void DrawFromBuffer(const sDraw& draw, VertexBuffer* buffer, std::uint32_t vertexCount, std::uint32_t firstVertex);

/// Selects the effect and gives room for at most `sBatch::kCapacity` vertices of the batch kind.
std::byte* LockBatchVertices(EffectKind kind, VertexFormat batchKind, int technique, std::size_t vertexCount);

/// The two triangles of a quad whose corners go round it.
inline constexpr std::array<int, 6> kQuadCornerOrder{0, 3, 1, 3, 1, 2};

} // namespace FGraphics
