/*
 * Puts a text into the world at a given point, then lets it climb and fade until its object
 * destroys itself. Show builds a new object for each call, so popups that overlap do not disturb
 * each other, and the caller has nothing to keep or remove.
 */
#include "presentation/playback/sequence/damage_popup.h"

#include "platform/render/world_text.h"
#include "platform/scene/scene.h"

namespace Varkos::Fighter {
namespace {

constexpr Vec3 WorldOffset{0, 0.15f, 0};
constexpr float Seconds = 0.8f;
constexpr float RiseDistance = 0.5f;
constexpr float FontSize = 4;
constexpr int SortingOrder = 100;
constexpr Color TextColor{1, 0.2f, 0.15f, 1};

} // namespace

void DamagePopup::Show(Scene& scene, Vec3 point, std::string text) {
    GameObject& object = scene.CreateObject("DamagePopup");
    object.GetTransform().SetPosition(point + WorldOffset);
    auto& label = object.AddComponent<WorldText>();
    label.text = std::move(text);
    label.fontSize = FontSize;
    label.sortingOrder = SortingOrder;
    auto& popup = object.AddComponent<DamagePopup>();
    popup.StartRoutine(popup.Rise());
}

Routine DamagePopup::Rise() {
    const Vec3 start = GetTransform().Position();
    WorldText& label = *GetObject().GetComponent<WorldText>();
    for (float elapsed = 0; elapsed < Seconds; elapsed += GetTime().UnscaledDelta()) {
        // Halfway, at 0.4 s, the text has risen 0.25 and its alpha is 0.5.
        GetTransform().SetPosition(start + WorldUp * (RiseDistance * elapsed / Seconds));
        label.color = TextColor.WithAlpha(1 - elapsed / Seconds);
        co_await NextFrame();
    }
    GetObject().Destroy();
}

} // namespace Varkos::Fighter
