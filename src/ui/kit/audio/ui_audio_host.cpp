/*
 * Plays the interface's single sounds and its counter loops through the mixer. Clips are loaded by
 * name at first use and then kept, so preloading is just an early lookup. Each loop has a source
 * and a fade. Starting, stopping and the frame step all end in AdvanceFades, which sets the
 * volumes and removes the loops that have faded out.
 */
#include "ui/kit/audio/ui_audio_host.h"

#include "base/log.h"
#include "platform/scene/scene.h"

namespace Kestrava::MetaUI {
namespace {

const char* FileName(UiSfx sfx) {
    switch (sfx) {
    case UiSfx::ResourcesShow:
        return "ui_resorces_show_alt";
    case UiSfx::FightTimeExpired:
        return "game_ding";
    case UiSfx::FightStopped:
        return "game_buzz";
    case UiSfx::ChampionFight:
        return "champion_fight";
    case UiSfx::ChampionVictory:
        return "champion_victory";
    case UiSfx::ChampionDefeat:
        return "champion_defeat";
    // Every sound without a case of its own shares the tap.
    default:
        return "ui_tap";
    }
}

const char* FileName(UiLoopSfx sfx) {
    return sfx == UiLoopSfx::CashCounter ? "ui_cash_counter" : "ui_gem_counter";
}

} // namespace

UiAudioHost::UiAudioHost(Engine::Scene& scene)
    : _scene(scene), _mixer(scene.System<Engine::AudioMixer>()),
      _frame(
          scene.Phase(Engine::FramePhase::Ui).Subscribe([this] { AdvanceFades(_scene.GetTime().UnscaledDelta()); })) {}

void UiAudioHost::Play(UiSfx sfx, float volume) {
    if (volume <= 0)
        return;
    // The clip is checked before the guard, so a sound whose file is missing doesn't hold back the
    // next one.
    if (const Engine::AudioClipPtr& clip = GetClip(FileName(sfx)); clip && PassesRepeatGuard(sfx))
        _mixer.PlayOneShot(clip, volume, _scene.GetRandom().Range(UiSounds::MinPitch, UiSounds::MaxPitch));
}

void UiAudioHost::Preload(UiSfx sfx) {
    GetClip(FileName(sfx));
}

void UiAudioHost::PlayLoop(UiLoopSfx sfx, float volume, float fadeDuration) {
    // A loop that is already playing, or still fading out, is kept and fades on from its current
    // volume instead of starting anew.
    if (const Engine::AudioClipPtr& clip = GetClip(FileName(sfx)))
        FadeLoop(_loops.try_emplace(sfx, _mixer, clip).first->second, volume, fadeDuration);
}

void UiAudioHost::StopLoop(UiLoopSfx sfx, float fadeDuration) {
    if (const auto playing = _loops.find(sfx); playing != _loops.end())
        FadeLoop(playing->second, 0, fadeDuration);
}

std::optional<float> UiAudioHost::LoopVolume(UiLoopSfx sfx) const {
    const auto playing = _loops.find(sfx);
    return playing == _loops.end() ? std::nullopt : std::optional(playing->second.source.Volume());
}

bool UiAudioHost::PassesRepeatGuard(UiSfx sfx) {
    // The end of a fight is always heard, and holds nothing back.
    if (sfx == UiSfx::FightTimeExpired || sfx == UiSfx::FightStopped)
        return true;
    // The resources sound has its own time, so it neither holds back the other sounds nor is held
    // back by them.
    std::optional<double>& playedAt = sfx == UiSfx::ResourcesShow ? _resourcesShowPlayedAt : _commonPlayedAt;
    const double now = _scene.GetTime().RealNow();
    if (playedAt && now - *playedAt < UiSounds::RepeatGuardSeconds)
        return false;
    // Only a sound that passes sets the time. Quick repeats are therefore thinned out, not
    // silenced until the player pauses.
    playedAt = now;
    return true;
}

const Engine::AudioClipPtr& UiAudioHost::GetClip(const std::string& fileName) {
    // A failed load is kept as an empty entry, so it is tried and logged only once per name.
    const auto [entry, isNew] = _clips.try_emplace(fileName);
    if (isNew) {
        entry->second = Engine::AudioClip::Load(fileName);
        if (!entry->second)
            Log::Warning("[UiSounds] Клип не найден: {}", fileName);
    }
    return entry->second;
}

void UiAudioHost::FadeLoop(LoopPlayback& playback, float volume, float duration) {
    playback.fade = {.from = playback.source.Volume(), .to = volume, .duration = duration};
    // A step of no time applies the fade's current state at once. It can also erase the loop that
    // `playback` refers to, so the reference must not be used after this.
    AdvanceFades(0);
}

void UiAudioHost::AdvanceFades(float seconds) {
    for (auto& [sfx, playback] : _loops)
        playback.source.SetVolume(playback.fade.Advance(seconds));
    // A loop that ends its fade above 0 stays and plays on. Erasing waits until the pass is over,
    // as the range loop can't lose the entry it stands on.
    std::erase_if(_loops, [](const auto& loop) { return loop.second.fade.IsOver() && loop.second.fade.to <= 0; });
}

} // namespace Kestrava::MetaUI
