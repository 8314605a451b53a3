#pragma once

#include "platform/scene/component.h"
#include "presentation/fighter/engine_types.h"

#include <optional>

namespace Varkos::Fighter {

/// The short slow motion of the whole game that makes a blow felt. A scene has one, made on first use.
class FighterHitStop : public Component {
public:
    /// `timeScale` is 0..1 of the normal speed. Overlapping stops last to the later end, at the later factor.
    static void Play(Scene& scene, float duration, float timeScale);

private:
    void Update() override;
    void OnDestroy() override { RestoreTime(); }

    void RestoreTime();

    std::optional<double> _endTime; ///< On the real clock.
};

} // namespace Varkos::Fighter
