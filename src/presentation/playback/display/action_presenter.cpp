/*
 * Feeds the display from the index of the action being played. One countdown holds back newly
 * reached actions and another arms the submission finish. _presentedIndex only grows, so each
 * action is begun at most once and in order.
 */
#include "presentation/playback/display/action_presenter.h"

#include "core/config/stage.h"

#include <utility>

namespace Varkos::Fighter {

using namespace Kestrava::Core::GameConfig;

ActionPresenter::ActionPresenter(FightPresentationModel& model, FightActions actions, float submissionSeconds)
    : _model(model), _actions(std::move(actions)),
      _submissionThreatDelay(submissionSeconds - FightHudSubmissionThreatLeadSec) {}

void ActionPresenter::Follow(int playingIndex, float delta) {
    if (playingIndex > _presentedIndex) {
        // The delay restarts only when the index changes. If a further action is reached before it
        // runs out, both wait for the new delay and are then presented together.
        if (std::exchange(_pendingIndex, playingIndex) != playingIndex)
            _presentationDelay = FightHudActionPresentationDelay;
        if ((_presentationDelay -= delta) <= 0)
            PresentThrough(playingIndex);
    }
    TrackSubmissionThreat(ActionAt(playingIndex), delta);
}

void ActionPresenter::PresentThrough(int index) {
    while (_presentedIndex < index && _presentedIndex + 1 < std::ssize(_actions))
        _model.BeginAction(_actions[++_presentedIndex]);
}

FightAction ActionPresenter::ActionAt(int index) const {
    return index >= 0 && index < std::ssize(_actions) ? _actions[index] : FightAction{};
}

void ActionPresenter::TrackSubmissionThreat(const FightAction& playing, float delta) {
    const bool submitting = playing.IsTerminal() && playing.Result() == FightResult::Submission;
    // Counts down only while the finishing submission plays. The reset on the next line makes the
    // arming happen once.
    if (submitting && _submissionThreatDelay && (*_submissionThreatDelay -= delta) <= 0) {
        _submissionThreatDelay.reset();
        _model.ArmSubmissionFinish(playing.Side());
    }
}

} // namespace Varkos::Fighter
