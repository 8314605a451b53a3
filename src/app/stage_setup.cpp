#include "app/stage_setup.h"

#include "base/assets.h"
#include "platform/scene/scene.h"
#include "presentation/camera/fight_camera.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/looks/fighter_appearance_provider.h"
#include "presentation/playback/fight_playback_controller.h"
#include "ui/kit/audio/ui_sounds.h"

namespace Kestrava::App {
namespace {

using namespace Varkos::Fighter;
using MetaUI::UiSfx;

constexpr float MarkFromCentre = 0.5f;

/// A pace that the walk's steps keep up with, and an exit lane that lies on the canvas and not beyond the fence.
constexpr FighterTransitionSettings Walks{.moveSpeed = 2.2f, .offscreenDistance = 2, .outgoingBypassDistance = 1};

class RingSounds final : public Component, public IFightSounds {
    /// In the order of FightSound.
    static constexpr UiSfx Sounds[] = {UiSfx::FightTimeExpired, UiSfx::FightStopped, UiSfx::ChampionFight,
                                       UiSfx::ChampionVictory, UiSfx::ChampionDefeat};

    void Preload() override { std::ranges::for_each(Sounds, MetaUI::UiSounds::Preload); }
    void Play(FightSound sound, float volume) override {
        MetaUI::UiSounds::Play(Sounds[static_cast<int>(sound)], volume);
    }
};

StageMark MarkAt(float x) {
    const Vec3 position{x, 0, 0};
    return {position, LookRotation(-position)};
}

} // namespace

FighterFlowController& AddStage(GameObject& systems) {
    systems.AddComponent<FighterAppearanceProvider>();
    auto& manager = systems.AddComponent<FightManager>();
    auto& flow = systems.AddComponent<FighterFlowController>(
        FighterSetup{
            .marks = {MarkAt(-MarkFromCentre), MarkAt(MarkFromCentre)},
            .playerTemplate = CreateFighter,
            .opponentTemplate = CreateFighter,
            .wrestlerAnimatorController = &WrestlerController(),
            .cameraController = Varkos::CreateFightCamera(systems.GetScene()),
        },
        Walks);
    using Durations = FighterActionDurationDatabase;
    systems.AddComponent<FightPlaybackController>(manager, flow, systems.AddComponent<RingSounds>(),
                                                  Durations::FromCsv(ReadAsset(Durations::AssetName)));
    return flow;
}

} // namespace Kestrava::App
