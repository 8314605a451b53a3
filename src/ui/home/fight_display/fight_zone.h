#pragma once

#include "platform/scene/component.h"
#include "ui/home/fight_display/career_strip.h"
#include "ui/home/fight_display/fight_status.h"
#include "ui/home/fight_display/matchup.h"
#include "ui/home/fight_display/verdict_plaque.h"

namespace Varkos::Fighter {
class FightPlaybackController;
class FighterFlowController;
} // namespace Varkos::Fighter

namespace Kestrava::UI {
class PowerChangeWidget;
}

namespace Kestrava::UI::Home {

/// All that surrounds the 3D fight: the score band above the court, with the threats and the verdict, and the career
/// strip below it. It fills the elements "score" and "career", and gives the court its height. Over the court itself
/// lie only the slim power pop-up and banners, where no fighter's head or torso comes.
class FightZone {
public:
    FightZone(const Element& root, Core::GameRoot& game, Element::Action openRoster);
    ~FightZone();

    /// Every frame, with the seconds of game time and of real time.
    void Tick(float deltaTime, float unscaledDeltaTime);
    /// A running fight raises no events, so call this a few times a second while the zone is on screen.
    void RefreshFightHud();

private:
    void EnforceCourtAspect() const;
    /// The one announced on stage, who lags behind the ladder's target until the last one has left.
    Career::FighterDef ShownOpponent() const;
    void RefreshBanners(const Career::FighterDef& opponent) const;

    Core::GameRoot& _game;
    Varkos::Fighter::FightPlaybackController& _playback;
    const Varkos::Fighter::FighterFlowController& _flow;
    Element _root;
    Element _fight;
    Element _score;
    Element _court;
    Element _career;
    Matchup _matchup;
    FightStatus _status;
    VerdictPlaque _verdict;
    CareerStrip _careerStrip;
    Engine::Handle<PowerChangeWidget> _powerChange;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
