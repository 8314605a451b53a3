/*
 * Turns a fighter's body size into the scale of his object, and answers size questions about
 * fighters given as any of their components. The controller holds the size; the utility functions
 * look it up and leave the arithmetic to the core resolver.
 */
#include "presentation/fighter/locomotion/fighter_size_controller.h"

#include "platform/scene/game_object.h"

namespace Varkos::Fighter {

using Core::FighterSize;
namespace FighterSizeResolver = Core::FighterSizeResolver;

float FighterSizeController::Scale() const {
    return FighterSizeResolver::Scale(_size);
}

void FighterSizeController::Configure(FighterSize size) {
    // Configure may run before the engine has called Awake. The first scale must be captured
    // before it is overwritten below, or an already scaled body would become the base.
    Awake();
    _size = size;
    GetTransform().SetLocalScale(*_baseLocalScale * Scale());
}

void FighterSizeController::Awake() {
    // Captured once only, so a later Awake does not take a configured scale for the original one.
    if (!_baseLocalScale) {
        _baseLocalScale = GetTransform().LocalScale();
    }
}

FighterSize FighterSizeUtility::GetSize(const Component* fighter) {
    const auto* controller = fighter != nullptr ? fighter->GetObject().GetComponent<FighterSizeController>() : nullptr;
    return controller != nullptr ? controller->Size() : FighterSize::Normal;
}

float FighterSizeUtility::GetScale(const Component* fighter) {
    return FighterSizeResolver::Scale(GetSize(fighter));
}

float FighterSizeUtility::PairScale(const Component* first, const Component* second) {
    return FighterSizeResolver::PairScale(GetSize(first), GetSize(second));
}

float FighterSizeUtility::TakedownDistanceScale(const Component* initiator, const Component* partner,
                                                float initiatorScaleWeight, float sizeDifferenceWeight) {
    return FighterSizeResolver::TakedownDistanceScale(GetSize(initiator), GetSize(partner), initiatorScaleWeight,
                                                      sizeDifferenceWeight);
}

Vec3 FighterSizeUtility::ScaleOffset(const Component* fighter, const Vec3& offset) {
    return FighterSizeResolver::ScaleOffset(offset, GetSize(fighter));
}

} // namespace Varkos::Fighter
