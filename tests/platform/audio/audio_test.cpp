/*
 * Plays a generated tone through a mixer connected to a loopback device and measures the peak of
 * what comes out. Listening is what moves time on, so each test plays, listens past a known moment
 * and compares levels. The clip test at the end covers data that has to be refused.
 */
#include "base/errors.h"
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Kestrava::Engine {
namespace {

// Writes the lowest byte first, as WAV files need: 44100, or 0xAC44, becomes 44 AC.
std::string Bytes(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

/// A tenth of a second of a square wave at a quarter of full scale.
std::string ToneWav(int channels = 1) {
    // The sign flips every 49 samples, which makes 450 Hz at 44100 samples a second. The channel
    // count changes the header alone, not the data.
    std::string data;
    for (int i = 0; i < 4410; ++i)
        data += Bytes(static_cast<std::uint16_t>(i / 49 % 2 ? 8192 : -8192), 2);
    return "RIFF" + Bytes(36 + data.size(), 4) + "WAVEfmt " + Bytes(16, 4) + Bytes(1, 2) + Bytes(channels, 2) +
           Bytes(44100, 4) + Bytes(88200, 4) + Bytes(2, 2) + Bytes(16, 2) + "data" + Bytes(data.size(), 4) + data;
}

struct HeardMix : testing::Test {
    AudioMixer mixer;
    AudioClipPtr tone = std::make_shared<AudioClip>("tone", ToneWav());

    void SetUp() override {
        mixer.Connect(AudioDevice::OpenLoopback());
        ASSERT_NE(mixer.Device(), nullptr);
    }

    /// The peak of the last 10 ms of a stretch, by when a change of volume has settled.
    float LevelAfter(float seconds) {
        // The first stretch is heard and thrown away; it still uses up its share of the tone.
        mixer.Device()->Listen(seconds - 0.01f);
        return std::ranges::max(mixer.Device()->Listen(0.01f));
    }
};

TEST_F(HeardMix, AOneShotFollowsBothVolumesAndEndsSoonerAtAHigherPitch) {
    mixer.PlayOneShot(tone);
    const float full = LevelAfter(0.08f);
    EXPECT_GT(full, 0.1f);
    EXPECT_LT(LevelAfter(0.1f), 0.001f);

    mixer.SetMasterVolume(0.5f);
    mixer.PlayOneShot(tone, 0.5f);
    // Master volume and the shot's own volume multiply, so two halves leave a quarter.
    EXPECT_NEAR(LevelAfter(0.08f), full / 4, 0.01f);
    LevelAfter(0.1f);

    // At pitch 2 the tone lasts 0.05 s, so the last 10 ms of the 0.08 s are silent.
    mixer.PlayOneShot(tone, 1, 2);
    EXPECT_LT(LevelAfter(0.08f), 0.001f);
}

TEST_F(HeardMix, ALoopPlaysUntilItIsDestroyed) {
    std::optional<AudioLoop> loop(std::in_place, mixer, tone);
    loop->SetVolume(1);
    EXPECT_GT(LevelAfter(0.55f), 0.1f);
    loop.reset();
    EXPECT_LT(LevelAfter(0.1f), 0.001f);
}

TEST_F(HeardMix, EndedVoicesAreUsedAgain) {
    // Each shot lasts 0.0125 s at pitch 8 and is over before the next begins. Were ended voices
    // kept, 400 of them could leave none for the last tone.
    for (int i = 0; i < 400; ++i) {
        mixer.PlayOneShot(tone, 1, 8);
        LevelAfter(0.03f);
    }
    mixer.PlayOneShot(tone);
    EXPECT_GT(LevelAfter(0.05f), 0.1f);
}

TEST(AudioClip, RefusesWhatItCannotPlay) {
    // In turn: a bare tag, two channels, data shorter than its header says, and a file that stops
    // right before its data chunk.
    for (const std::string& bytes :
         {std::string("RIFF"), ToneWav(2), ToneWav().substr(0, 100), ToneWav().substr(0, 36)})
        EXPECT_THROW(AudioClip("broken", bytes), FormatError);
    EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
}

} // namespace
} // namespace Kestrava::Engine
