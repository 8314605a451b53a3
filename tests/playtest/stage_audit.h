#pragma once

#include "playtest/body_on_screen.h"
#include "playtest/played_game.h"
#include "presentation/playback/fight_playback_controller.h"

namespace Kestrava::Playtest {

/// Watches a played game, and fails the running test for every fight that is not shown as it was decided.
class StageAudit {
public:
    explicit StageAudit(PlayedGame& game);

    /// Runs frames until that many more fights have finished.
    void PlayFights(int count);
    /// Runs frames until the condition holds, for a minute of play at most. He closes every popup, as a player
    /// who came to watch would.
    void RunUntil(const std::function<bool()>& condition);

    const Varkos::Fighter::FightParticipants& Fighters() const { return _flow.Fighters(); }
    Varkos::Fighter::FightPresentationSnapshot Display() const { return _playback.Presentation(); }

    /// Off for fights that a test sabotages: then only the payment is checked.
    bool expectsCleanShow = true;
    int fights = 0;
    int lost = 0;
    int cutFinishes = 0; ///< Not counting the first fight, whose clock is short.
    std::array<int, 3> byFinish{};
    /// Metres between the court's edge and the head, hand or foot that came nearest to it during a bout.
    float leastRoomInCourt = INFINITY;
    /// Metres by which a head, hand or foot over the offer slot stayed above its top edge; negative behind it.
    float leastRoomOverOffer = INFINITY;

    /// Frames in which one of the court's overlays lay over a part of a fighter, with the first fight it did so in.
    struct Cover {
        int frames = 0;
        int firstFight = 0;
    };
    std::map<std::pair<std::string, BodyPart>, Cover> covers;
    int frames = 0;
    int framesInSight = 0; ///< Those in which no popup hid the court.
    /// The covers of heads and torsos, one line each.
    std::vector<std::string> CoveredBodies() const;
    /// All covers, limbs too, on one line.
    std::string CoverSummary() const;

private:
    void DismissPopup();
    void OnStart();
    void MeasureRoomInCourt();
    void MeasureCourtOverlays();
    void OnFinish(const Fight::FightResult& result, double reward);
    void CheckShow(const Fight::FightResult& result);

    PlayedGame& _game;
    Varkos::Fighter::FighterFlowController& _flow;
    Varkos::Fighter::FightPlaybackController& _playback;
    bool _active = false;
    int _starts = 0;
    int _offerFrames = 0; ///< How long the offer slot has been shown.
    std::vector<double> _cashGainsThisFrame;
    double _cash = 0;
    Varkos::Fighter::BySide<bool> _wentDown;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::Playtest
