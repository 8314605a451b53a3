#pragma once

#include "platform/scene/component.h"
#include "platform/ui/panel.h"
#include "ui/overlays/resource_gain/icon_stream.h"

namespace Kestrava::Core {
class GameState;
}

namespace Kestrava::UI {

enum class ResourceGainType { Cash, Gems };

/// The wallet at one moment. Take it before a claim or purchase, to animate afterwards only what grew.
struct ResourceBalance {
    double cash = 0;
    int gems = 0;

    static ResourceBalance Capture(const Core::GameState& state);
};

/// The volley of cash or gem icons that flies into the header, over everything else and in real time.
/// Keep it in an `Engine::Handle`: it ends with `Dispose` or with its scene.
class ResourceGainAnimation : public Engine::Component {
public:
    /// The targets are the header's two icons, and `panelSettings` those of their panel. Null, with an error logged,
    /// when a target is missing.
    static ResourceGainAnimation* Create(Engine::Scene& scene, Engine::PanelSettings panelSettings,
                                         const Element& cashTarget, const Element& gemsTarget);

    ResourceGainAnimation(const Element& stage, const Element& cashTarget, const Element& gemsTarget);

    void Play(ResourceGainType type);
    void PlayCash() { Play(ResourceGainType::Cash); }
    void PlayGems() { Play(ResourceGainType::Gems); }
    void PlayIncreases(const ResourceBalance& before, const Core::GameState& state);
    void Dispose();

private:
    void Update() override;
    void OnDestroy() override;

    IconStream _cash;
    IconStream _gems;
};

} // namespace Kestrava::UI
