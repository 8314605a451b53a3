/*
 * Builds a track with a fill and a handle, and a manipulator that turns pointer positions into
 * values from 0 to 1; press and move both go through Follow, which redraws the slider and reports
 * the value.
 */
#include "ui/screens/settings/slider.h"

#include "platform/ui/manipulator.h"
#include "platform/ui/pointer_event.h"

#include <algorithm>

namespace Kestrava::UI::Settings {
namespace {

using Engine::PointerEvent;

/// Holds the pointer from the press to the release, so that a drag may stray from the track.
class SliderManipulator : public Engine::Manipulator {
public:
    SliderManipulator(const Element& track, float value, std::function<void(float)> setValue)
        : _track(track), _fill(track.Add(Div("settings-slider__fill"))),
          _handle(track.Add(Div("settings-slider__handle"))), _setValue(std::move(setValue)) {
        // Drawn but not reported, since the starting value came from the caller.
        ShowValue(std::clamp(value, 0.0f, 1.0f));
    }

    void OnPointerDown(PointerEvent& event) override {
        _track.CapturePointer(event.pointerId);
        Follow(event);
    }

    void OnPointerMove(PointerEvent& event) override {
        // Without this check, a pointer merely passing over the track would change the value.
        if (_track.HasPointerCapture(event.pointerId))
            Follow(event);
    }

    void OnPointerUp(PointerEvent& event) override { _track.ReleasePointer(event.pointerId); }

private:
    void Follow(const PointerEvent& event) const {
        // A track without a width would mean a division by zero, so the event is skipped.
        if (const float width = _track.Width(); width > 0) {
            // On a track 200 wide, x = 150 gives 0.75, while x = -20 is clamped to 0 and x = 260
            // to 1.
            const float value = std::clamp(_track.PanelToLocal(event.position).x / width, 0.0f, 1.0f);
            ShowValue(value);
            _setValue(value);
        }
    }

    void ShowValue(float value) const {
        _fill.SetWidth(Percent(100 * value));
        _handle.SetLeft(Percent(100 * value));
    }

    Element _track;
    Element _fill;
    Element _handle;
    std::function<void(float)> _setValue;
};

} // namespace

void BuildSlider(const Element& host, float value, std::function<void(float)> setValue) {
    const Element track = host.Add(Div("settings-slider__track"));
    track.AddManipulator(std::make_unique<SliderManipulator>(track, value, std::move(setValue)));
}

} // namespace Kestrava::UI::Settings
