#pragma once

#include "presentation/playback/display/fight_presentation_snapshot.h"
#include "ui/home/fight_display/fight_control_bar.h"
#include "ui/home/fight_display/health_gauge.h"

namespace Kestrava::UI::Home {

/// How the fight is going: the clock, both fighters' health, who is ahead and what is happening.
class FightStatus {
public:
    explicit FightStatus(const Element& fight);

    void Show(const Varkos::Fighter::FightPresentationSnapshot& fight, float remainingSeconds);
    /// Real seconds.
    void Tick(float deltaTime) { _control.Animate(deltaTime); }

private:
    Element _timeTag;
    Element _clock;
    HealthGauge _player;
    HealthGauge _opponent;
    FightControlBar _control;
    Element _advantage;
    Element _action;
};

} // namespace Kestrava::UI::Home
