/*
 * Encodes samples as the bytes of a WAV file with one channel of 16-bit PCM. The file is a RIFF
 * chunk whose body holds the format chunk and then the data chunk.
 */
#include "wav_file.h"

#include <algorithm>
#include <cstdint>

namespace Kestrava::SoundBake {
namespace {

constexpr std::size_t BytesPerSample = 2;

// Lowest byte first: 44100 in four bytes is 44 AC 00 00 in hexadecimal.
std::string LittleEndian(std::size_t value, std::size_t byteCount) {
    std::string bytes;
    for (std::size_t i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the body without the 8 bytes of tag and size.
std::string Chunk(const char* tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string Format() {
    constexpr std::size_t Pcm = 1;
    constexpr std::size_t Channels = 1;
    return LittleEndian(Pcm, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
           LittleEndian(SampleRate * BytesPerSample, 4) + LittleEndian(BytesPerSample, 2) +
           LittleEndian(8 * BytesPerSample, 2);
}

} // namespace

std::string EncodeWav(const Samples& samples) {
    std::string data;
    for (const float sample : samples) {
        // Clamped, since a sample beyond full scale would wrap to the opposite sign. -1 becomes
        // -32767.
        const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        // The cast keeps the two's complement bits of negative levels: -1 becomes FFFF.
        data += LittleEndian(static_cast<std::uint16_t>(level), BytesPerSample);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", data));
}

} // namespace Kestrava::SoundBake
