/*
 * Checks when interface sounds, loops and music play, and the quality of the sound files. The
 * tests call the global sound functions and then read the names recorded by the scene fixture or
 * the volume of a loop, where no value means that nothing is playing. The last test needs no
 * scene: it reads the samples of every baked file and measures loudness and clicks.
 */
#include "base/assets.h"
#include "core/save_data.h"
#include "core/settings_service.h"
#include "core/sfx_level.h"
#include "support/ui_scene.h"
#include "ui/kit/audio/background_music.h"
#include "ui/kit/audio/ui_audio_host.h"

namespace Kestrava::MetaUI {
namespace {

using Sounds = UI::UiScene;

TEST_F(Sounds, OneOfAGroupHoldsBackTheNextButNeverTheEndOfAFight) {
    // Six requests in one frame: Buy is held back by Tap, and the second ResourcesShow by the
    // first. FightStopped sounds although FightTimeExpired has just played.
    for (const UiSfx sfx : {UiSfx::FightTimeExpired, UiSfx::Tap, UiSfx::Buy, UiSfx::ResourcesShow, UiSfx::ResourcesShow,
                            UiSfx::FightStopped})
        UiSounds::Play(sfx);
    // Waits are rounded to whole frames, here two of 1/60 s. ChampionFight therefore comes after
    // 0.033 s and is held back, ChampionVictory after 0.067 s and is heard.
    Wait(0.03);
    UiSounds::Play(UiSfx::ChampionFight);
    Wait(0.04);
    UiSounds::Play(UiSfx::ChampionVictory);
    EXPECT_EQ(sounds, (std::vector<std::string>{"game_ding", "ui_tap", "ui_resorces_show_alt", "game_buzz",
                                                "champion_victory"}));
}

TEST_F(Sounds, ALoopFadesInRealTimeAndComesBackFromWhereItWas) {
    const auto volume = [&] { return scene.System<UiAudioHost>().LoopVolume(UiLoopSfx::GemCounter); };
    // Game time stands still from here, so the fades below can move only if they run on real time.
    scene.GetTime().SetScale(0);
    UiSounds::PlayLoop(UiLoopSfx::GemCounter, 0);
    UiSounds::StopLoop(UiLoopSfx::GemCounter, 1);
    Wait(0.5);
    UiSounds::PlayLoop(UiLoopSfx::GemCounter, 1);
    Wait(0.5);
    // Half the volume is left when the loop starts again, and half a second later half of the gap
    // is closed: three quarters of the full 0.48. A start from silence would give 0.24.
    EXPECT_NEAR(volume().value(), 0.36f, 0.01f);
    UiSounds::StopLoop(UiLoopSfx::GemCounter, 0.08f);
    Wait(0.1);
    EXPECT_FALSE(volume());
}

TEST_F(Sounds, NothingPlaysWithTheEffectsOff) {
    UiSounds::PlayLoop(UiLoopSfx::CashCounter, 0);
    // The loop started above is already running, so the next PlayLoop has to end it, not just
    // refuse to start.
    Settings::SfxLevel::SetSource([] { return 0.0f; });
    UiSounds::Play(UiSfx::Tap);
    UiSounds::PlayLoop(UiLoopSfx::CashCounter, 1);
    // The source is shared by the whole process and would silence later tests. It is reset before
    // the checks, so a loop that was merely muted would be noticed.
    Settings::SfxLevel::SetSource({});
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(scene.System<UiAudioHost>().LoopVolume(UiLoopSfx::CashCounter));
}

TEST_F(Sounds, TheMusicFollowsItsSettingAndStopsAtZero) {
    Core::SaveData document;
    Core::MemoryPreferences preferences;
    Settings::SettingsService settings(document, preferences, scene.GetRandom());
    BackgroundMusic& music = scene.System<BackgroundMusic>();
    music.Play();
    // Without settings there is no volume to play at. The request is remembered, though, and
    // binding starts the music without a second Play.
    EXPECT_FALSE(music.Volume());
    music.BindSettings(settings);
    EXPECT_EQ(music.Volume(), 0.25f);
    settings.SetMusicVolume(0);
    EXPECT_FALSE(music.Volume());
    settings.SetMusicVolume(1);
    // A full setting gives 0.5, and the music comes back from zero by itself.
    EXPECT_EQ(music.Volume(), 0.5f);
}

/// How sharply the wave bends at a sample, the clip being read as a ring. A click is a sharp bend.
int BendAt(const std::vector<std::int16_t>& ring, std::size_t at) {
    // The second difference: 10, 20, 30 gives 0, while 0, 100, 0 gives 200 at the middle. The size
    // is added before subtracting 1 because the index is unsigned and would wrap at 0.
    return std::abs(ring[(at + ring.size() - 1) % ring.size()] - 2 * ring[at] + ring[(at + 1) % ring.size()]);
}

TEST(BakedSounds, AreAudibleNeverClipAndJoinOrEndWithoutAClick) {
    const std::vector<std::string> assets = ListAssets("sounds", ".wav");
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(assets.empty());
    for (const std::string& asset : assets) {
        SCOPED_TRACE(asset);
        const Engine::AudioClip clip(asset, ReadAsset(asset));
        const std::vector<std::int16_t>& samples = clip.Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs turn both 16-bit samples into int. That gives std::max two equal types and
        // lets -32768 be negated without overflow.
        EXPECT_GT(std::max(-lowest, +highest), 8000);
        EXPECT_LT(std::max(-lowest, +highest), 30000);

        if (asset.ends_with("_loop.wav") || asset.ends_with("_counter.wav")) {
            int usualBend = 0;
            // Measures the ordinary bends near the end of the clip, which must have at least 200
            // samples. The last sample is left out because its right neighbour lies across the
            // seam.
            for (std::size_t at = samples.size() - 200; at + 1 < samples.size(); ++at)
                usualBend = std::max(usualBend, BendAt(samples, at));
            // The seam may bend at most twice as sharply as the wave beside it.
            EXPECT_LE(BendAt(samples, 0), 2 * usualBend);
        } else {
            // A sound that does not loop starts from and returns to silence, so neither end makes
            // a step.
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

} // namespace
} // namespace Kestrava::MetaUI
