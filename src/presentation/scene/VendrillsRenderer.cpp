#include "presentation/scene/VendrillsRenderer.h"

#include "rendering/device/Drawing.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/text/TextRenderer.h"
#include "resources/TextureBankManager.h"
#include "sim/output/ReplayPacket.h"
#include "sound/FenkSound.h"
#include "util/Units.h"

namespace Rendering
{
namespace
{

using namespace FGraphics;

void PlaceSounds(const Replay::sSoundFrameData& sounds)
{
    if (!FenkSound::Exists())
        return;
    FenkSound& sound = FenkSound::Instance();
    for (const Replay::sSoundEmitterRecord& emitter : sounds.emitters)
        sound.UpdateItemEvents(emitter.itemId, emitter.body, emitter.symbol);
    if (sounds.hasSpeech)
        sound.UpdateQueuePosition(FenkSound::Queue::Speech, sounds.speech, true);
    sound.UpdateQueuePosition(FenkSound::Queue::Event, sounds.narration, sounds.narrationIsPositional);
}

} // namespace

void DrawBusyIcon(float alpha)
{
    const cScopedMatrix projection(MatrixStack::Projection);
    const cScopedMatrix view(MatrixStack::View);
    const cScopedMatrix world(MatrixStack::World);
    SetOrthoProjection(0.0f, kReferenceHeight, kReferenceWidth, 0.0f);
    SetSamplerState(0, kLinearClamp);
    DrawBankImage(kBusyIconBox.min, kBusyIconBox.max, {1.0f, 1.0f, 1.0f, alpha}, kGlobalBank, "saving_icon"_hash);
}

cVendrillsRenderer::cVendrillsRenderer(AppMessageBus& messages)
    : bus(messages), listenerId(bus.AddListener([this](const sMessage& message) { OnAppMessage(message); }))
{
}

cVendrillsRenderer::~cVendrillsRenderer()
{
    bus.RemoveListener(listenerId);
}

void cVendrillsRenderer::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::StorageBusy)
        busy.BeginBusy();
    else if (message.type == MessageType::StorageIdle)
        busy.EndBusy();
}

void cVendrillsRenderer::AfterScene(float dt, const Replay::sReplayPacket* packet)
{
    if (packet)
    {
        cameraRect = packet->cameraRect;
        PlaceSounds(packet->sound);
    }

    SetBlendMode(BlendMode::Alpha);
    SetAlphaTest(false);
    if (drawScreens)
        drawScreens(dt, packet);
    if (const std::optional<float> alpha = busy.Update(dt))
        DrawBusyIcon(*alpha);

    GetTextRenderer().Begin(true);
    DrawDebugText();
    GetTextRenderer().End(true);
}

} // namespace Rendering
