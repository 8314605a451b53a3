#pragma once

#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"

#include <vector>

namespace Kestrava::Lab {

/// Counts the impacts of a fighter's sessions, and measures each in the frame in which it is drawn.
class PairedBlowProbe {
public:
    explicit PairedBlowProbe(Varkos::Fighter::FighterPairedInteractionController& fighter);

    /// After each frame.
    void Observe();

    int Count() const { return _count; }

    /// Metres to the target's hit point from the knuckles, the instep, or the joint of a knee or an elbow.
    float WidestGap() const { return _widestGap; }

private:
    std::vector<Varkos::Fighter::PairedImpactContext> _unmeasured;
    Subscriptions _listening;
    int _count = 0;
    float _widestGap = 0.0f;
};

} // namespace Kestrava::Lab
