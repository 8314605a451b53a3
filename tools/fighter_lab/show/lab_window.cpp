/*
 * Opens a window on a scene with the lab's set and plays an act in it until the window closes. A
 * callback in the frame's input phase drives the cycle: it stages an act, asks it each frame
 * whether it goes on, waits out a pause once it is over, and then clears the fighters.
 */
#include "fighter_lab/show/lab_window.h"

#include "fighter_lab/show/lab_set.h"
#include "platform/host/window_host.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Kestrava::Lab {
namespace {

using namespace Engine;

constexpr int WindowWidth = 960;
constexpr double PauseSeconds = 0.8;

void RemoveFighters(Scene& scene) {
    for (const SkinnedMeshRenderer* body : scene.FindComponents<SkinnedMeshRenderer>(true)) {
        const Transform* root = &body->GetTransform();
        // The mesh may sit deep in its hierarchy, so climb to the top and destroy the fighter
        // whole.
        while (root->Parent())
            root = root->Parent();
        root->GetObject().Destroy();
    }
}

/// Starts the act again a moment after it has ended.
class Repeater {
public:
    Repeater(Scene& scene, const Staging& staging) : _scene(scene), _staging(staging) {}

    void BeforeFrame() {
        const double now = _scene.GetTime().RealNow();
        if (!_act) {
            _act = _staging(_scene);
        } else if (!_endedAt && !_act()) {
            _endedAt = now;
        } else if (_endedAt && now > *_endedAt + PauseSeconds) {
            // The act owns what it needs, so it is let go before its fighters are destroyed. The
            // next frame stages a new one.
            _act = nullptr;
            _endedAt.reset();
            RemoveFighters(_scene);
        }
    }

private:
    Scene& _scene;
    const Staging& _staging;
    Act _act;
    std::optional<double> _endedAt;
};

} // namespace

void RepeatInWindow(const ShowOptions& options, const Staging& staging) {
    WindowHost host({.title = "Kestrava lab", .size = CourtSize(WindowWidth), .fitDisplay = false});
    BuildLabSet(host.GetScene(), options);
    Repeater repeater(host.GetScene(), staging);
    // Declared last and so destroyed first: no frame can reach the repeater after it is gone.
    const Subscription frames = host.GetScene().Phase(FramePhase::Input).Subscribe([&] { repeater.BeforeFrame(); });
    host.Run();
}

} // namespace Kestrava::Lab
