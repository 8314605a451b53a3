#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI {

/// A strip of text that slides in, stays a moment and slides out. Its sheet animates between the two poses.
class SlidingBanner {
public:
    SlidingBanner(Element banner, Element label) : _banner(std::move(banner)), _label(std::move(label)) {}

    bool IsComplete() const { return _banner && _label; }
    void SetText(std::string_view text) const { _label.SetText(text); }
    /// Spans the court, a little above its lower edge. `court` is in the coordinates of the banner's parent.
    void PlaceOver(const Box& court, float parentHeight) const;

    void Play();
    /// At once, without sliding.
    void Hide();

private:
    void SetPose(bool isIn) const;
    void SlideIn();
    void SlideOut();

    Element _banner;
    Element _label;
    ScheduledTask _nextStep;
};

} // namespace Kestrava::UI
