#pragma once

#include "platform/scene/component.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// Keeps the page clear of a screen's notch and rounded corners, and fills the bands that this leaves.
class SafeAreaUiToolkitFrame : public Engine::Component {
public:
    explicit SafeAreaUiToolkitFrame(const Element& root);

private:
    void Update() override;
    void Apply() const;

    Element _root;
    Element _content;
    Element _fillTop;
    Element _fillBottom;
    Engine::Rect _lastSafeArea;
    Engine::PixelSize _lastScreenSize{0, 0};
};

} // namespace Kestrava::UI::Home
