#pragma once

#include "platform/scene/math.h"

#include <cstdint>
#include <string>

namespace Kestrava::Engine::Ui {

struct SpriteSource {
    std::string svg;
    Vec2 size;
    std::uint32_t id; ///< Never used twice, so that caches can outlive the sprite.
};

} // namespace Kestrava::Engine::Ui
