/*
 * Connects the two icon streams to the scene. Create makes an object with a UI document of its own
 * and adds this component to it; Play and PlayIncreases launch volleys, and Update then drives
 * both streams. The streams share one stage and differ in their target and counter sound.
 */
#include "ui/overlays/resource_gain/resource_gain_animation.h"

#include "base/log.h"
#include "core/game_state.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_document.h"

namespace Kestrava::UI {

ResourceBalance ResourceBalance::Capture(const Core::GameState& state) {
    return {state.Cash(), state.Gems()};
}

ResourceGainAnimation* ResourceGainAnimation::Create(Engine::Scene& scene, Engine::PanelSettings panelSettings,
                                                     const Element& cashTarget, const Element& gemsTarget) {
    if (!cashTarget || !gemsTarget) {
        Log::Error("ResourceGainAnimation: не найдены цели ресурсов.");
        return nullptr;
    }
    // The settings came by value, so the new order applies to this copy and leaves the caller's as
    // they were.
    panelSettings.sortingOrder = static_cast<int>(Core::GameConfig::ResourceGainFx::SortingOrder);
    Engine::GameObject& object = scene.CreateObject("ResourceGainAnimationUI");
    const Element stage = object.AddComponent<Engine::UiDocument>(panelSettings).Root().SetName("resource-gain-stage");
    return &object.AddComponent<ResourceGainAnimation>(stage, cashTarget, gemsTarget);
}

ResourceGainAnimation::ResourceGainAnimation(const Element& stage, const Element& cashTarget, const Element& gemsTarget)
    : _cash(stage, cashTarget, MetaUI::UiLoopSfx::CashCounter),
      _gems(stage, gemsTarget, MetaUI::UiLoopSfx::GemCounter) {}

void ResourceGainAnimation::Play(ResourceGainType type) {
    (type == ResourceGainType::Cash ? _cash : _gems).Launch(GetScene().GetRandom());
}

void ResourceGainAnimation::PlayIncreases(const ResourceBalance& before, const Core::GameState& state) {
    // Strictly less, so an equal or smaller balance launches nothing. When both have grown, both
    // volleys start in the same call.
    if (before.cash < state.Cash())
        PlayCash();
    if (before.gems < state.Gems())
        PlayGems();
}

void ResourceGainAnimation::Dispose() {
    GetObject().Destroy();
}

void ResourceGainAnimation::Update() {
    _cash.Advance(GetTime().UnscaledDelta());
    _gems.Advance(GetTime().UnscaledDelta());
}

void ResourceGainAnimation::OnDestroy() {
    // Update will not run again to notice the last arrival, so a loop still playing has to be
    // stopped here. A silent stream ignores the call.
    _cash.SetCounterPlaying(false);
    _gems.SetCounterPlaying(false);
}

} // namespace Kestrava::UI
