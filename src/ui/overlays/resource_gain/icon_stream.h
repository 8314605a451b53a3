#pragma once

#include "base/random.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/overlays/resource_gain/flight.h"

namespace Kestrava::UI {

/// All icons of one resource on their way to its counter, and the one sound that ticks while they arrive.
class IconStream {
public:
    /// The icons fly on `stage` and show the background picture of `target`.
    IconStream(Element stage, Element target, MetaUI::UiLoopSfx counterSound)
        : _stage(std::move(stage)), _target(std::move(target)), _counterSound(counterSound) {}

    /// Adds a volley, unless the stage or the target is not on screen.
    void Launch(Random& random);
    void Advance(float seconds);
    void SetCounterPlaying(bool playing);

private:
    struct FlyingIcon {
        Element icon;
        Flight flight;
    };

    Element RentIcon();
    Vec2 TargetOnStage() const;
    bool ShouldCounterPlay() const;
    void RetireArrivals();

    Element _stage;
    Element _target;
    MetaUI::UiLoopSfx _counterSound;
    std::vector<FlyingIcon> _flights;
    std::vector<Element> _iconPool;
    bool _counterPlaying = false;
};

} // namespace Kestrava::UI
