#pragma once

#include "core/scoped_asset_texts.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_system.h"
#include "ui/kit/elements.h"

#include <gtest/gtest.h>

namespace Kestrava::UI {

/// A scene with the game's sheets and English texts, one empty panel, and a record of the sounds played.
struct UiScene : testing::Test {
    using Kind = Engine::PointerInput::Kind;

    Settings::ScopedAssetTexts texts;
    Engine::Scene scene;
    Element root = scene.CreateObject("Screen").AddComponent<Engine::UiDocument>().Root();
    std::vector<std::string> sounds;
    Subscription listening = scene.System<Engine::AudioMixer>().OnOneShot.Subscribe(
        [this](const Engine::AudioClip& clip, float) { sounds.push_back(clip.Name()); });

    void Wait(double seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            scene.Step(1.0 / 60);
    }

    /// Reports the pointer at the element's middle, moved by `offset` pixels, and runs a frame.
    void Point(Kind kind, const Element& element, Vec2 offset = {0, 0}) {
        scene.GetInput().Report({kind, Engine::ScreenCenter(element) + offset});
        scene.Step(1.0 / 60);
    }

    void Hold(const Element& element, double seconds) {
        Wait(0.1);
        Point(Kind::Down, element);
        Wait(seconds);
        Point(Kind::Up, element);
    }

    /// What is shown on any panel.
    std::vector<Element> Shown(std::string_view query) {
        return scene.System<Engine::UiSystem>().Context().FindShown(query);
    }
};

} // namespace Kestrava::UI
