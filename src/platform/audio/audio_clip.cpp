/*
 * Parses WAV files into samples and shares each loaded sound among its holders. The constructor
 * walks the file's chunks, takes the format and the samples from the two it knows and skips the
 * others.
 */
#include "platform/audio/audio_clip.h"

#include "base/assets.h"
#include "base/errors.h"

#include <map>

namespace Kestrava::Engine {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

// Lowest byte first: 0x44, 0xAC gives 0xAC44, which is 44100. The cast to unsigned char stops
// bytes above 127 from spreading a sign into the higher bits.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

} // namespace

AudioClipPtr AudioClip::Load(std::string_view name) {
    // Weak pointers let a sound go with its last holder; the next Load then reads it again.
    static std::map<std::string, std::weak_ptr<const AudioClip>> loaded;
    const std::string asset = "sounds/" + std::string(name) + ".wav";
    AudioClipPtr clip = loaded[asset].lock();
    if (!clip && FindAsset(asset))
        loaded[asset] = clip = std::make_shared<const AudioClip>(name, ReadAsset(asset));
    return clip;
}

AudioClip::AudioClip(std::string_view name, std::string_view wavBytes) : _name(name) {
    if (wavBytes.size() < FileHeaderSize || !wavBytes.starts_with("RIFF") || wavBytes.substr(8, 4) != "WAVE")
        throw FormatError("The sound " + _name + " is not a WAV file.");
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= wavBytes.size();) {
        const std::size_t size = LittleEndian(wavBytes, at + 4, 4);
        const std::string_view tag = wavBytes.substr(at, 4);
        const std::string_view chunk = wavBytes.substr(at + ChunkHeaderSize, size);
        // substr stops at the end of the file, so a chunk shorter than its stated size means that
        // bytes are missing.
        if (chunk.size() < size)
            throw FormatError("The sound " + _name + " is cut short.");
        if (tag == "fmt ")
            ReadFormat(chunk);
        else if (tag == "data")
            ReadSamples(chunk);
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    // Also catches a file that lacks either chunk, as its field then still has its initial value.
    if (_sampleRate <= 0 || _samples.empty())
        throw FormatError("The sound " + _name + " is empty.");
}

void AudioClip::ReadFormat(std::string_view chunk) {
    // Format 1 is plain PCM, followed by one channel and, at offset 14, 16 bits a sample.
    const bool isMonoPcm16 = chunk.size() >= 16 && LittleEndian(chunk, 0, 2) == 1 && LittleEndian(chunk, 2, 2) == 1 &&
                             LittleEndian(chunk, 14, 2) == 16;
    if (!isMonoPcm16)
        throw FormatError("The sound " + _name + " is not 16-bit mono.");
    _sampleRate = static_cast<int>(LittleEndian(chunk, 4, 4));
}

void AudioClip::ReadSamples(std::string_view chunk) {
    // An odd last byte is dropped: 5 bytes give 2 samples.
    _samples.resize(chunk.size() / 2);
    for (std::size_t i = 0; i < _samples.size(); ++i)
        _samples[i] = static_cast<std::int16_t>(LittleEndian(chunk, 2 * i, 2));
}

} // namespace Kestrava::Engine
