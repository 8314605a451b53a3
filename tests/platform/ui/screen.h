/*
 * A fixture that drives one panel by hand: tests load elements, send pointer input and step a
 * clock of their own at 60 frames a second. Load and Send each run a frame, so their effects are
 * laid out when they return.
 */
#pragma once

#include "platform/ui/tree/document.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

namespace Kestrava::Engine {

/// One panel on a screen whose pixels are its units, with no scene and no graphics.
class Screen : public testing::Test {
protected:
    Element Load(std::string_view xml) {
        // The wrapper lets the text hold several top elements and adds no line, so line numbers in
        // faults stay those of the given text.
        for (const Element& element : Ui::ParseDocument("<ui>" + std::string(xml) + "</ui>", "test.xml")) {
            root.Add(element);
        }
        Frames(1);
        // This is the root's first child, which is the loaded element only if the root was empty
        // before.
        return root.Child(0);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            ui.Update(now += 1.0 / 60.0);
        }
    }

    /// Points are the panel's.
    void Send(PointerAction action, Vec2 point) {
        ui.SendPointer({action, panel.PanelToScreen(point)});
        Frames(1);
    }

    void Drag(Vec2 from, Vec2 to, int steps) {
        Send(PointerAction::Down, from);
        // The moves are spaced evenly and end on the target: 4 steps send 1/4, 1/2, 3/4 and 1.
        // With 0 steps the loop is skipped and no division happens, which is how Tap works.
        for (int step = 1; step <= steps; ++step) {
            Send(PointerAction::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        }
        Send(PointerAction::Up, to);
    }

    void Tap(Vec2 point) { Drag(point, point, 0); }

    // The order matters: the panel is built from ui, and root is taken from the panel.
    UiContext ui;
    Panel panel{ui};
    Element root = panel.Root();
    double now = 0.0;
};

} // namespace Kestrava::Engine
