#pragma once

#include "presentation/playback/display/fight_presentation_model.h"

namespace Varkos::Fighter {

/// Hands the actions of one sequence to the display as the fighters reach them. It lags a little, so that the display
/// does not announce a blow before it is seen.
class ActionPresenter {
public:
    /// `submissionSeconds` is how long the sequence's finishing submission takes, if it has one.
    ActionPresenter(FightPresentationModel& model, FightActions actions, float submissionSeconds);

    /// Called each frame with the action that the fighters are playing, and the frame's game time.
    void Follow(int playingIndex, float delta);
    /// Catches up at once; an index past the end presents all that is left.
    void PresentThrough(int index);

    /// An empty action for an index outside the list.
    FightAction ActionAt(int index) const;

private:
    void TrackSubmissionThreat(const FightAction& playing, float delta);

    FightPresentationModel& _model;
    FightActions _actions;
    int _presentedIndex = -1;
    int _pendingIndex = -1;
    float _presentationDelay = 0;
    std::optional<float> _submissionThreatDelay; ///< None once the threat is armed.
};

} // namespace Varkos::Fighter
