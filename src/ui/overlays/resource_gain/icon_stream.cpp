/*
 * Launch sends out a ring of icons, and Advance moves them all towards the counter and keeps one
 * looping sound in step with them. Advance poses the icons first, retires the arrivals next and
 * decides on the sound last, so the sound is judged by the icons still flying. Volleys may
 * overlap, as they share the flight list, the pool and the sound.
 */
#include "ui/overlays/resource_gain/icon_stream.h"

#include <utility>

namespace Kestrava::UI {
namespace {

namespace Fx = Core::GameConfig::ResourceGainFx;
namespace UiSounds = MetaUI::UiSounds;

constexpr float DegreesApart = 360.0f / Fx::IconCount;

Flight DrawFlight(Vec2 centre, float degrees, Random& random) {
    const float angle = glm::radians(degrees + random.Range(-Fx::AngleJitterDegrees, Fx::AngleJitterDegrees));
    const float radius = random.Range(Fx::ScatterRadiusMin, Fx::ScatterRadiusMax);
    const float delay = random.Range(0, Fx::DelaySpread);
    // The delay is stored as negative time: with 0.2 the icon sets off once Advance has added 0.2
    // seconds.
    return {.start = centre, .scatter = centre + radius * Vec2(std::cos(angle), std::sin(angle)), .time = -delay};
}

void ShowIcon(const Element& icon, const Flight::Pose& pose) {
    icon.SetTranslate(pose.position).SetScale(pose.scale).SetOpacity(pose.opacity);
}

} // namespace

void IconStream::Launch(Random& random) {
    if (!_stage.GetPanel() || !_target.GetPanel() || _stage.ContentBox().IsEmpty())
        return;
    UiSounds::Play(MetaUI::UiSfx::ResourcesShow);
    // One random turn for the whole volley, at most one step wide, so the directions stay evenly
    // spaced until each gets its own jitter.
    const float firstDegrees = random.Range(0, DegreesApart);
    for (int i = 0; i < Fx::IconCount; ++i) {
        const float degrees = firstDegrees + static_cast<float>(i) * DegreesApart;
        const Flight flight = DrawFlight(_stage.ContentBox().Center(), degrees, random);
        const Element icon = RentIcon().SetBackgroundImage(_target.BackgroundImage());
        // Posed at once, because a pooled icon still carries the position, scale and opacity of
        // its last flight.
        ShowIcon(icon, flight.PoseTowards(TargetOnStage()));
        _flights.push_back({icon, flight});
    }
}

void IconStream::Advance(float seconds) {
    if (_flights.empty())
        return;
    const Vec2 target = TargetOnStage();
    for (auto& [icon, flight] : _flights) {
        flight.time += seconds;
        ShowIcon(icon, flight.PoseTowards(target));
    }
    RetireArrivals();
    SetCounterPlaying(ShouldCounterPlay());
}

void IconStream::SetCounterPlaying(bool playing) {
    // Acts only on a change, so calling it every frame with the same value does not restart the
    // loop.
    if (std::exchange(_counterPlaying, playing) == playing)
        return;
    if (playing)
        UiSounds::PlayLoop(_counterSound, Fx::CounterSoundFadeInDuration);
    else
        UiSounds::StopLoop(_counterSound, Fx::CounterSoundFadeOutDuration);
}

// Reuses a retired icon when there is one. Size and offsets are set only when an icon is built,
// and the pool keeps them.
Element IconStream::RentIcon() {
    if (_iconPool.empty()) {
        // Centred on the stage's corner, so that its translation is the place of its middle.
        const Element icon = _stage.Add(Div("resource-gain-icon").SetPickable(false).Style("position: absolute"));
        return icon.SetLeft(-Fx::IconSize / 2).SetTop(-Fx::IconSize / 2).SetWidth(Fx::IconSize).SetHeight(Fx::IconSize);
    }
    const Element icon = _iconPool.back();
    _iconPool.pop_back();
    return _stage.Add(icon);
}

Vec2 IconStream::TargetOnStage() const {
    // The two panels differ only in their order, so they share their units.
    return _stage.PanelToLocal(_target.PanelBox().Center());
}

// The sound starts once an icon enters its final flight and then holds through gaps between
// arrivals. It stops when the only icon left is within the fade-out time of landing, so the fade
// ends about when that icon arrives.
bool IconStream::ShouldCounterPlay() const {
    const bool lastIsAboutToArrive =
        _flights.size() == 1 && _flights.front().flight.time >= Flight::Duration - Fx::CounterSoundFadeOutDuration;
    if (_flights.empty() || lastIsAboutToArrive)
        return false;
    return _counterPlaying || std::ranges::any_of(_flights, [](const FlyingIcon& flying) {
               return flying.flight.time >= Flight::FinalFlightStart;
           });
}

void IconStream::RetireArrivals() {
    // The predicate also moves the icon into the pool, which relies on erase_if calling it exactly
    // once for each element.
    std::erase_if(_flights, [this](const FlyingIcon& flying) {
        if (flying.flight.time < Flight::Duration)
            return false;
        flying.icon.Detach();
        _iconPool.push_back(flying.icon);
        return true;
    });
}

} // namespace Kestrava::UI
