/*
 * Play shows the banner in its outer pose, and scheduled steps then slide it in, slide it out and
 * hide it. Each step keeps its successor in _nextStep, so a new Play or Hide cancels whatever was
 * still pending.
 */
#include "ui/overlays/power_change/sliding_banner.h"

#include "base/numeric.h"
#include "core/game_config.h"

namespace Kestrava::UI {

namespace Fx = Core::GameConfig::PowerChangeFx;

void SlidingBanner::PlaceOver(const Box& court, float parentHeight) const {
    _banner.SetLeft(court.left + Fx::TitleBannerWidthInset);
    // A court narrower than both insets gives width 0, not a negative one.
    _banner.SetWidth(std::max(court.Width() - 2 * Fx::TitleBannerWidthInset, 0.0f));
    // Measured up from the parent's lower edge: a parent 800 high and a court ending at 600 give
    // 200 plus the offset.
    _banner.SetBottom(parentHeight - court.bottom + Fx::TitleBannerBottomOffset);
}

void SlidingBanner::Play() {
    _nextStep.Cancel();
    SetPose(false);
    // A transition needs a pose that has been laid out to start from.
    _nextStep = _banner.Show().Schedule([this] { SlideIn(); });
}

void SlidingBanner::Hide() {
    _nextStep.Cancel();
    _banner.Hide();
}

void SlidingBanner::SetPose(bool isIn) const {
    _banner.SetOpacity(isIn ? 1 : 0).SetTranslate({0, isIn ? 0 : Fx::TitleBannerSlideOffset});
}

void SlidingBanner::SlideIn() {
    SetPose(true);
    _nextStep = _banner.Schedule([this] { SlideOut(); }, RoundToInt(1000 * Fx::TitleBannerVisibleSeconds));
}

void SlidingBanner::SlideOut() {
    SetPose(false);
    // Waits out the transition, as hiding at once would cut the slide short.
    _nextStep = _banner.Schedule([this] { Hide(); }, RoundToInt(1000 * Fx::TitleBannerTransitionSeconds));
}

} // namespace Kestrava::UI
