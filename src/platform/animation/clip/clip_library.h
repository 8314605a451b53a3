#pragma once

#include "platform/animation/clip/animation_clip.h"

#include <map>

namespace Kestrava::Engine {

/// The text of one file in the format of docs/clips.md.
struct ClipSource {
    std::string fileName;
    std::string text;
};

/// Clips by name. They keep their addresses for as long as the library lives.
class ClipLibrary {
public:
    /// The sources share their poses, in any order. Throws FormatError, with file and line.
    explicit ClipLibrary(const std::vector<ClipSource>& sources);

    const AnimationClip* Find(std::string_view name) const;

    /// Throws ArgumentError for an unknown name.
    const AnimationClip& Get(std::string_view name) const;

    /// In alphabetical order.
    std::vector<const AnimationClip*> All() const;

private:
    std::map<std::string, AnimationClip, std::less<>> _clips;
};

} // namespace Kestrava::Engine
