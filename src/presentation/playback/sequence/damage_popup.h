#pragma once

#include "platform/scene/component.h"
#include "presentation/fighter/engine_types.h"

#include <string>

namespace Varkos::Fighter {

/// A number that rises from the spot of a blow and fades. It runs in real time, so a hit stop does not hold it.
class DamagePopup final : public Component {
public:
    static void Show(Scene& scene, Vec3 point, std::string text);

private:
    Routine Rise();
};

} // namespace Varkos::Fighter
