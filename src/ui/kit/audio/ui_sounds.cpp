/*
 * Sends interface sound requests to the current scene's audio host with the player's effects level
 * already applied, and drops them when no scene exists.
 */
#include "ui/kit/audio/ui_sounds.h"

#include "core/sfx_level.h"
#include "platform/scene/scene.h"
#include "ui/kit/audio/ui_audio_host.h"

namespace Kestrava::MetaUI::UiSounds {
namespace {

UiAudioHost* Host() {
    return Engine::Scene::Exists() ? &Engine::Scene::Current().System<UiAudioHost>() : nullptr;
}

} // namespace

void Play(UiSfx sfx, float baseVolume) {
    if (UiAudioHost* host = Host())
        host->Play(sfx, Settings::SfxLevel::Scaled(baseVolume));
}

void PlayResult(bool ok, UiSfx success) {
    Play(ok ? success : UiSfx::Denied);
}

void Preload(UiSfx sfx) {
    if (UiAudioHost* host = Host())
        host->Preload(sfx);
}

void PlayLoop(UiLoopSfx sfx, float fadeDuration) {
    // At zero volume the loop is stopped with no fade instead of being started silently, so this
    // call can also end a loop that is still sounding.
    if (CurrentVolume() <= 0)
        StopLoop(sfx, 0);
    else if (UiAudioHost* host = Host())
        host->PlayLoop(sfx, CurrentVolume(), fadeDuration);
}

void StopLoop(UiLoopSfx sfx, float fadeDuration) {
    if (UiAudioHost* host = Host())
        host->StopLoop(sfx, fadeDuration);
}

float CurrentVolume() {
    return Settings::SfxLevel::Scaled(BaseAttenuation);
}

} // namespace Kestrava::MetaUI::UiSounds
