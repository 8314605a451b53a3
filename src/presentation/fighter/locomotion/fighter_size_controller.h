#pragma once

#include "core/fighter_size.h"
#include "platform/scene/component.h"
#include "presentation/fighter/engine_types.h"

#include <optional>

namespace Varkos::Fighter {

/// A fighter's body size, and the scale of his object that follows from it.
class FighterSizeController : public Component {
public:
    Core::FighterSize Size() const { return _size; }
    float Scale() const;

    /// Scales from the object's first scale, so sizes never compound.
    void Configure(Core::FighterSize size);

private:
    void Awake() override;

    Core::FighterSize _size = Core::FighterSize::Normal;
    std::optional<Vec3> _baseLocalScale;
};

/// Scales that follow from body sizes. A fighter is any component of his object; none, or one without a size, is
/// Normal.
namespace FighterSizeUtility {

Core::FighterSize GetSize(const Component* fighter);
float GetScale(const Component* fighter);
float PairScale(const Component* first, const Component* second);
float TakedownDistanceScale(const Component* initiator, const Component* partner, float initiatorScaleWeight,
                            float sizeDifferenceWeight);
Vec3 ScaleOffset(const Component* fighter, const Vec3& offset);

} // namespace FighterSizeUtility
} // namespace Varkos::Fighter
