/*
 * Draws an act as a grid of evenly spaced pictures. The act is staged twice: a rehearsal counts
 * its frames, and a second run stops at the chosen frames to capture them. The staging must
 * therefore build a fresh act at each call, and one that plays alike both times.
 */
#include "fighter_lab/show/contact_sheet.h"

#include "fighter_lab/show/lab_set.h"
#include "platform/host/offscreen_host.h"
#include "platform/render/world_text.h"

#include <fmt/core.h>

namespace Kestrava::Lab {
namespace {

using namespace Engine;

constexpr double FramesPerSecond = OffscreenHost::FramesPerSecond;
/// An act that never ends is cut after this many seconds.
constexpr double LongestAct = 60;
constexpr int Gap = 3;
constexpr Pixel PaperColor{10, 14, 22, 255};

/// Plays the act through without drawing, and answers how many frames it lasts.
int Rehearse(const ShowOptions& options, const Staging& staging) {
    OffscreenHost host;
    BuildLabSet(host.GetScene(), options);
    const Act act = staging(host.GetScene());
    const int limit = RoundToInt(std::min(options.to, LongestAct) * FramesPerSecond);
    int frames = 0;
    for (; frames < limit && act(); ++frames)
        host.Step();
    return frames;
}

WorldText& AddCaption(Camera& camera) {
    auto& caption = camera.GetScene().CreateObject("Caption").AddComponent<WorldText>();
    caption.GetTransform().SetParent(&camera.GetTransform(), /*keepWorldPose=*/true);
    caption.fontSize = 2 * camera.orthographicSize;
    caption.GetTransform().SetPosition(camera.ViewportToWorldPoint({0.06f, 0.95f, 0}));
    return caption;
}

} // namespace

Image MakeContactSheet(const ShowOptions& options, const Staging& staging) {
    const int last = Rehearse(options, staging);
    const int first = std::min(RoundToInt(options.from * FramesPerSecond), last);
    const int columns = std::min(options.columns, options.frames);
    const PixelSize cell = CourtSize(options.width) + Gap;
    // The rows are rounded up: 10 pictures in 4 columns take (10 + 3) / 4 = 3. Each cell brings
    // one gap, and the extra one closes the far edges.
    Image sheet(cell * PixelSize(columns, (options.frames + columns - 1) / columns) + Gap, PaperColor);

    OffscreenHost host(CourtSize(options.width));
    WorldText& caption = AddCaption(BuildLabSet(host.GetScene(), options));
    const Act act = staging(host.GetScene());
    for (int picture = 0, frame = 0; picture < options.frames; ++picture) {
        // From frame 10 to 50, five pictures fall on 10, 20, 30, 40 and 50. The divisor is at
        // least 1, so a single picture shows the first frame.
        const int wanted = first + (last - first) * picture / std::max(options.frames - 1, 1);
        // The frame count carries over from picture to picture, so the act is played through only
        // once.
        for (; frame < wanted && act(); ++frame)
            host.Step();
        caption.text = fmt::format("{:.2f}", frame / FramesPerSecond);
        sheet.Paste(host.Capture(), cell * PixelSize(picture % columns, picture / columns) + Gap);
    }
    return sheet;
}

} // namespace Kestrava::Lab
