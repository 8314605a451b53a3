/*
 * Supplies the names and the limits of the strike settings. The getters return a bounded value and
 * leave the stored field as it is, so a field written directly can hold anything and still be read
 * within bounds. The Clamp methods write the bounded values back through the same limits. Create
 * derives the timing of a blow's effects from its contact time.
 */
#include "presentation/fighter/anatomy/strike_settings.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

constexpr float ShortestRange = 0.01f;
// Leaves room for the shortest range before the clip's end: 0.99 + 0.01 = 1.
constexpr float LatestRangeStart = 0.99f;
constexpr float ClosestDistance = 0.1f;

/// The lower bound wins when the two cross.
float ClampLowFirst(float value, float low, float high) {
    // std::clamp has no defined result when the bounds cross, as they do for a stored start above
    // 0.99.
    return value < low ? low : std::min(value, high);
}

} // namespace

std::span<const std::string_view> NamesOf(AttackLayer) {
    static constexpr std::string_view Names[]{"FullBody", "UpperBody", "LowerBody"};
    return Names;
}

std::span<const std::string_view> NamesOf(AttackMovementMode) {
    static constexpr std::string_view Names[]{"InPlace", "RootMotion"};
    return Names;
}

std::span<const std::string_view> NamesOf(FootContactPoint) {
    static constexpr std::string_view Names[]{"Animation", "Toe", "Heel", "Custom"};
    return Names;
}

std::span<const std::string_view> NamesOf(FootRotationReference) {
    static constexpr std::string_view Names[]{"Animation", "Fighter"};
    return Names;
}

std::span<const std::string_view> NamesOf(AttackParticleOrigin) {
    static constexpr std::string_view Names[]{"ImpactPoint", "StrikeBone"};
    return Names;
}

std::string_view RestStateOf(AttackLayer layer) {
    return layer == AttackLayer::FullBody ? "Idle" : "Empty";
}

NormalizedRange::NormalizedRange(float start, float end) : start(start), end(end) {
    Clamp();
}

float NormalizedRange::Start() const {
    return Clamp01(start);
}

float NormalizedRange::End() const {
    return ClampLowFirst(end, Start() + ShortestRange, 1.0f);
}

void NormalizedRange::Clamp() {
    // The start must be settled first, because End() measures from it: a range from 0.5 to 0.3
    // becomes 0.5 to 0.51.
    start = std::clamp(start, 0.0f, LatestRangeStart);
    end = End();
}

AttackDistanceRange AttackDistanceRange::Around(float distance, float tolerance) {
    // The distance is raised before the tolerance is applied, so both ends move with it:
    // Around(0.05, 0.2) gives 0.1 to 0.3.
    distance = std::max(ClosestDistance, distance);
    tolerance = std::max(0.0f, tolerance);
    return {std::max(ClosestDistance, distance - tolerance), distance + tolerance};
}

float AttackDistanceRange::Min() const {
    return std::max(ClosestDistance, min);
}

float AttackDistanceRange::Max() const {
    // Never falls below Min(), which keeps the bounds that ClampDistance passes to std::clamp in
    // order.
    return std::max(Min(), max);
}

float AttackDistanceRange::ClampDistance(float distance) const {
    return std::clamp(distance, Min(), Max());
}

void AttackDistanceRange::Clamp() {
    *this = {Min(), Max()};
}

float AttackMovementSettings::ForwardTravelToContact() const {
    return std::max(0.0f, forwardTravelToContact);
}

float LimbBendSettings::Weight() const {
    return Clamp01(weight);
}

float AttackRigiditySettings::PinMultiplier() const {
    // A floor of 1 means that these factors can stiffen a muscle or leave it alone, but not loosen
    // it.
    return std::max(1.0f, pinMultiplier);
}

float AttackRigiditySettings::MuscleMultiplier() const {
    return std::max(1.0f, muscleMultiplier);
}

float AttackRigiditySettings::DamperMultiplier() const {
    return std::max(1.0f, damperMultiplier);
}

void HitReactionSettings::Clamp() {
    velocityChange = std::max(0.0f, velocityChange);
    unPin = Clamp01(unPin);
}

AttackEffectsSettings AttackEffectsSettings::Create(float contactTime) {
    constexpr float HitStopDelay = 0.015f;
    // The hit stop begins a little after the sound and particles, by a share of the clip and not
    // in seconds: contact at 0.5 stops at 0.515, and contact at 0.99 is held to 1.
    return {
        .soundTime = contactTime,
        .particleTime = contactTime,
        .hitStop = {.hitStopTime = Clamp01(contactTime + HitStopDelay), .duration = 0.06f, .timeScale = 0.05f},
    };
}

} // namespace Varkos::Fighter
