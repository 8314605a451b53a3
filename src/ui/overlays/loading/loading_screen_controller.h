#pragma once

#include "platform/scene/component.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Loading {

/// Fills the loading bar, fades the screen out, brings the sound in and destroys its object. It goes by the clock
/// alone, so it ends whatever elements its document lacks.
class LoadingScreenController : public Engine::Component {
public:
    explicit LoadingScreenController(const Element& document);

private:
    void Update() override;

    Element _root;
    Element _fill;
    Element _fighter;
    float _elapsed = 0;
};

} // namespace Kestrava::UI::Loading
