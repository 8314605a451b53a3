/*
 * Assembles the fight stage on one systems object. The fight manager and the flow controller are
 * made first, because the playback controller is built from references to both, along with the
 * ring's sounds and the table of action durations. The flow controller is handed back to the
 * caller.
 */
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

// The enum's value is the index into Sounds, so value 1 plays UiSfx::FightStopped. A new
// FightSound needs its entry here at the same position.
class RingSounds final : public Component, public IFightSounds {
    /// In the order of FightSound.
    static constexpr UiSfx Sounds[] = {UiSfx::FightTimeExpired, UiSfx::FightStopped, UiSfx::ChampionFight,
                                       UiSfx::ChampionVictory, UiSfx::ChampionDefeat};

    void Preload() override { std::ranges::for_each(Sounds, MetaUI::UiSounds::Preload); }
    void Play(FightSound sound, float volume) override {
        MetaUI::UiSounds::Play(Sounds[static_cast<int>(sound)], volume);
    }
};

} // namespace

FighterFlowController& AddStage(GameObject& systems) {
    systems.AddComponent<FighterAppearanceProvider>();
    auto& manager = systems.AddComponent<FightManager>();
    // Marks and settings are taken from the same walks, so that they match.
    const StageWalks walks = StageWalks::Standard();
    auto& flow = systems.AddComponent<FighterFlowController>(
        FighterSetup{
            .marks = walks.marks,
            .playerTemplate = CreateFighter,
            .opponentTemplate = CreateFighter,
            .wrestlerAnimatorController = &WrestlerController(),
            .cameraController = Varkos::CreateFightCamera(systems.GetScene()),
        },
        walks.settings);
    using Durations = FighterActionDurationDatabase;
    // ReadAsset throws when the table is missing, so the stage cannot be built without it.
    systems.AddComponent<FightPlaybackController>(manager, flow, systems.AddComponent<RingSounds>(),
                                                  Durations::FromCsv(ReadAsset(Durations::AssetName)));
    return flow;
}

} // namespace Kestrava::App
