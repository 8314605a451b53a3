#pragma once

#include "platform/ui/ui_context.h"

namespace Kestrava::Engine {

class Scene;

namespace Ui {
class Renderer;
}

/// Joins the UI to a scene: `scene.System<UiSystem>()`. It loads the sheets, feeds the scene's input and clock to its
/// context, and draws. Nothing touches the graphics library before the first frame that is drawn.
class UiSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem();

    UiContext& Context() { return _context; }

private:
    void ListenToInput();
    void Update();
    void Draw();
    /// Readies the UI's picture for the frame, and answers where the world must be drawn afresh beneath it.
    Rect Settle();

    Scene& _scene;
    UiContext _context;
    std::unique_ptr<Ui::Renderer> _renderer;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::Engine
