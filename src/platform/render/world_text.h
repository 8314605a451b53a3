#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

#include <string>

namespace Kestrava::Engine {

/// One line of bold, dark-rimmed text, centred on its object and drawn over the world. It always faces the camera.
class WorldText : public Component {
public:
    /// The height of the font's em square at a `fontSize` of 1.
    static constexpr float MetresPerFontSize = 0.05f;

    std::string text;
    float fontSize = 4;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0; ///< A higher one is drawn over a lower one.
};

} // namespace Kestrava::Engine
