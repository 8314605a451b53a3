/*
 * Drives the loading screen from one running total of unscaled time, from which each Update
 * derives the bar, the fighter's scale and the end.
 */
#include "ui/overlays/loading/loading_screen_controller.h"

#include "base/numeric.h"
#include "core/game_config.h"
#include "core/loc.h"
#include "platform/scene/scene.h"
#include "ui/kit/audio/audio_fade.h"
#include "ui/kit/easing.h"

namespace Kestrava::UI::Loading {
namespace {

constexpr float FillSeconds = Core::GameConfig::LoadingScreenSeconds;
constexpr float TotalSeconds = FillSeconds + Core::GameConfig::LoadingScreenFadeSeconds;
/// The first frames are slow; counted in full, they would make the bar jump.
constexpr float LongestFrameSeconds = 0.1f;
constexpr float FighterScaleGain = 0.1f;

} // namespace

LoadingScreenController::LoadingScreenController(const Element& document)
    : _root(document.Find("loading-root")), _fill(document.Find("loading-fill")),
      _fighter(document.Find("loading-fighter")) {
    document.Find("loading-label").SetText(Settings::Loc::T("loading_label"));
}

void LoadingScreenController::Update() {
    // A frame of 0.5 s counts as 0.1, so the screen can last longer than TotalSeconds.
    _elapsed += std::min(GetTime().UnscaledDelta(), LongestFrameSeconds);
    // The bar starts fast and slows down: at half the time it stands at 75 percent.
    _fill.SetWidth(Percent(100 * Easing::OutQuad(Clamp01(_elapsed / FillSeconds))));
    // Measured against the total, so the fighter keeps growing, up to 1.1, during the fade.
    _fighter.SetScale(1 + FighterScaleGain * Clamp01(_elapsed / TotalSeconds));
    // Marks the start of the fade; the object then lives on for the fade's length.
    _root.SetClass("loading--done", _elapsed >= FillSeconds);
    if (_elapsed >= TotalSeconds) {
        GetScene().System<MetaUI::AudioFade>().FadeIn();
        GetObject().Destroy();
    }
}

} // namespace Kestrava::UI::Loading
