#include "ui/movie/MoviePlayback.h"

#include "platform/audio/EventSystem.h"
#include "rendering/device/Effect.h"
#include "rendering/device/EffectManager.h"
#include "rendering/device/Graphics.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"
#include "util/Heap.h"

#include <memory>

namespace UI
{
namespace
{

/// Heap 1 is a block of this size taken from heap 0.
constexpr std::size_t kMovieHeapSize = 0x400000;
constexpr const char* kShaderPath = "shaders/movie.fxc";

std::unique_ptr<MoviePlayback>& Current()
{
    static std::unique_ptr<MoviePlayback> playback;
    return playback;
}

} // namespace

MoviePlayback* MoviePlayback::Get()
{
    return Current().get();
}

void MoviePlayback::SetUp()
{
    Current().reset();
    Current().reset(new MoviePlayback);
}

void MoviePlayback::ShutDown()
{
    Current().reset();
}

MoviePlayback::MoviePlayback()
{
    heapBlock = Heap::Allocate(HeapId::Main, kMovieHeapSize, 8, MemoryTag::General, "movie heap");
    Heap::Init(HeapId::Movies, heapBlock ? kMovieHeapSize : 0);
    if (!FGraphics::IsInitialized())
        return;
    Rendering::EffectManager& effects = Rendering::EffectManager::Instance();
    shaderKey = effects.Load(kShaderPath);
    const Rendering::Effect* effect = effects.Find(shaderKey);
    shadersCompiled = effect && effect->Validate();
}

MoviePlayback::~MoviePlayback()
{
    if (shaderKey.value != 0 && Rendering::EffectManager::Exists())
        Rendering::EffectManager::Instance().Release(shaderKey);
    Heap::Clear(HeapId::Movies);
    Heap::Free(heapBlock);
}

Audio::Device* MoviePlayback::GetSoundDevice()
{
    return FenkSound::Exists() ? FenkSound::Instance().GetSystem().GetDevice() : nullptr;
}

Rendering::Effect* MoviePlayback::GetShaders() const
{
    return shadersCompiled ? Rendering::EffectManager::Instance().Find(shaderKey) : nullptr;
}

void cScreenManager::SetUpBink()
{
    MoviePlayback::SetUp();
}

void cScreenManager::ShutDownBink()
{
    MoviePlayback::ShutDown();
}

} // namespace UI
