#pragma once

#include "platform/scene/component.h"
#include "platform/ui/panel.h"

#include <optional>

namespace Kestrava::Engine {

/// Gives an object a panel for as long as it lives. The panel is hidden while the component is not active.
class UiDocument : public Component {
public:
    explicit UiDocument(const PanelSettings& settings = {}) : _settings(settings) {}

    const PanelSettings& Settings() const { return _settings; }
    /// None until the object is first active.
    Element Root() const { return _panel ? _panel->Root() : Element(); }

private:
    void Awake() override;
    void OnEnable() override { Root().Show(); }
    void OnDisable() override { Root().Hide(); }

    PanelSettings _settings;
    std::optional<Panel> _panel;
};

} // namespace Kestrava::Engine
