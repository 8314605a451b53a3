#pragma once

#include "platform/scene/scene.h"

#include <functional>
#include <limits>

namespace CLI {
class App;
}

namespace Kestrava::Lab {

/// Something to watch. It is called before every frame, and answers false once it is over.
using Act = std::function<bool()>;

/// Puts the fighters into a scene that has the camera and the arena, and answers their act, which owns whatever it
/// needs. It is called anew for each run; a contact sheet takes two runs, which must play alike.
using Staging = std::function<Act(Engine::Scene&)>;

struct ShowOptions {
    std::string sheet; ///< The PNG file to write; empty opens a window.
    int frames = 20;
    int columns = 5;
    int width = 390;                                ///< Of one picture of the sheet, in pixels.
    double from = 0;                                ///< Real seconds of the act that the sheet begins at.
    double to = std::numeric_limits<double>::max(); ///< And ends at.
    float yaw = 0;                                  ///< Degrees by which the camera walks around the fighters.
    float zoom = 1;
    float height = 0.88f; ///< Of the point that the camera looks at, in metres.
};

/// Adds `--sheet` and the other options above.
void AddShowOptions(CLI::App& command, ShowOptions& options);

/// Writes a contact sheet of the act, or repeats it in a window until that is closed.
void Show(const ShowOptions& options, const Staging& staging);

} // namespace Kestrava::Lab
