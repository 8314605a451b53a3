#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Engine {

/// A mono sound, held whole in memory.
class AudioClip {
public:
    /// The asset "sounds/<name>.wav", shared with whoever else holds it. Null when there is none.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

    /// Throws FormatError unless the bytes are a 16-bit mono WAV file.
    AudioClip(std::string_view name, std::string_view wavBytes);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    void ReadFormat(std::string_view chunk);
    void ReadSamples(std::string_view chunk);

    std::string _name;
    int _sampleRate = 0;
    std::vector<std::int16_t> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Kestrava::Engine
