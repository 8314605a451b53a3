/*
 * Builds clips from text in two passes. CollectBlocks first sorts the lines of all sources into
 * pose and clip blocks, and only then is each clip block read into keys and made into an
 * AnimationClip. PoseBook supplies the named poses that keys ask for and keeps each one after its
 * first reading. Because nothing is read before everything is collected, a clip may use a pose
 * from a later source.
 */
#include "platform/animation/clip/clip_library.h"

#include "base/errors.h"
#include "platform/animation/clip/pose_syntax.h"

#include <utility>

namespace Kestrava::Engine {
namespace {

/// A `pose` or `clip` line, read as far as its name, and the lines under it.
struct Block {
    // Readers work on a copy, so the stored line keeps its position after the name.
    ScriptLine header;
    std::vector<ScriptLine> body;
};

using Blocks = std::map<std::string_view, Block>;

// The map keys are views, so the text behind them must live as long as the blocks.
Block& OpenBlock(ScriptLine& line, Blocks& blocks) {
    const std::string_view name = line.Word();
    // Both maps are shared by all sources, so a name defined again in another file fails too.
    // Poses and clips have separate maps, so a pose and a clip may have the same name.
    const auto [entry, isNew] = blocks.emplace(name, Block{line, {}});
    if (!isNew) {
        line.Fail("'" + std::string(name) + "' is defined twice");
    }
    return entry->second;
}

void CollectBlocks(const ClipSource& source, Blocks& poses, Blocks& clips) {
    // Starts at none for each source, so a block never runs on into the next file. The pointer
    // stays valid while blocks are added, because std::map does not move its entries.
    Block* open = nullptr;
    for (ScriptLine& line : ScriptLine::Split(source.fileName, source.text)) {
        if (line.Accept("pose")) {
            open = &OpenBlock(line, poses);
        } else if (line.Accept("clip")) {
            open = &OpenBlock(line, clips);
        } else if (open) {
            open->body.push_back(std::move(line));
        } else {
            line.Fail("expected 'pose' or 'clip'");
        }
    }
}

/// Works named poses out when they are first asked for, so that they may be defined in any order.
class PoseBook {
public:
    explicit PoseBook(const Blocks& blocks) : _blocks(blocks) {}

    // The returned reference stays valid while further poses are added, for as long as the book
    // lives.
    const KeyPose& Get(std::string_view name, const ScriptLine& askedFrom) {
        const auto block = _blocks.find(name);
        if (block == _blocks.end()) {
            askedFrom.FailUnknown("pose", name);
        }
        // The empty entry goes in before the pose is read and marks it as in progress. If `a` is
        // made from `b` and `b` from `a`, the second request for `a` finds the entry without a
        // value and fails instead of recursing forever.
        const auto [entry, isNew] = _poses.emplace(name, std::nullopt);
        if (isNew) {
            entry->second = Read(block->second);
        } else if (!entry->second) {
            askedFrom.Fail("pose '" + std::string(name) + "' is made from itself");
        }
        return *entry->second;
    }

private:
    KeyPose Read(const Block& block) {
        ScriptLine header = block.header;
        // The base is copied, so changes here do not reach it. Modifiers in the header come before
        // the body's lines and so act on the inherited pose alone.
        KeyPose pose = header.Accept("from") ? Get(header.Word(), header) : KeyPose{};
        while (AcceptPoseModifier(header, pose)) {
        }
        header.ExpectEnd();
        for (const ScriptLine& line : block.body) {
            ReadPartLine(line, pose, pose);
        }
        return pose;
    }

    const Blocks& _blocks;
    std::map<std::string_view, std::optional<KeyPose>> _poses; ///< None while a pose is being read.
};

bool AcceptEasing(ScriptLine& line, Easing& easing) {
    constexpr std::pair<std::string_view, Easing> Words[] = {
        {"stop", Easing::Stop}, {"snap", Easing::Snap}, {"burst", Easing::Burst}, {"linear", Easing::Linear}};
    // When no word matches, `easing` keeps the value it had.
    for (const auto& [word, meaning] : Words) {
        if (line.Accept(word)) {
            easing = meaning;
            return true;
        }
    }
    return false;
}

ClipKey ReadKeyLine(ScriptLine& line, PoseBook& poses) {
    ClipKey key;
    key.seconds = line.Number();
    // Words take effect from left to right: a modifier acts on what the key has gathered so far,
    // and a pose named later replaces the fields that it sets. Keywords are tried before pose
    // names.
    while (!line.AtEnd()) {
        if (line.Accept("mark")) {
            key.mark = line.Word();
        } else if (!AcceptEasing(line, key.easing) && !AcceptPoseModifier(line, key.pose)) {
            key.pose.Override(poses.Get(line.Word(), line));
        }
    }
    return key;
}

std::vector<ClipKey> ReadKeys(const Block& block, PoseBook& poses) {
    std::vector<ClipKey> keys;
    KeyPose earlier;
    for (ScriptLine line : block.body) {
        if (line.Accept("key")) {
            // Runs before the new key is added, so the last key is complete with its part lines.
            // By the third key, `earlier` holds the first key's fields overlaid with the second's,
            // which keeps a field that the second left out.
            earlier.Override(keys.empty() ? KeyPose{} : keys.back().pose);
            keys.push_back(ReadKeyLine(line, poses));
        } else if (!keys.empty()) {
            ReadPartLine(line, keys.back().pose, earlier);
        } else {
            line.Fail("expected 'key'");
        }
    }
    return keys;
}

AnimationClip ReadClip(std::string_view name, const Block& block, PoseBook& poses) {
    ScriptLine header = block.header;
    const bool loops = header.Accept("loop");
    header.ExpectEnd();
    const std::vector<ClipKey> keys = ReadKeys(block, poses);
    try {
        // The clip's constructor knows no file or line, so its error is raised again from the
        // header line.
        return {std::string(name), keys, loops};
    } catch (const FormatError& error) {
        header.Fail(error.what());
    }
}

} // namespace

ClipLibrary::ClipLibrary(const std::vector<ClipSource>& sources) {
    Blocks poseBlocks;
    Blocks clipBlocks;
    for (const ClipSource& source : sources) {
        CollectBlocks(source, poseBlocks, clipBlocks);
    }
    // The book refers to the pose blocks without copying them. A pose is read only when a clip, or
    // another pose being read, asks for it.
    PoseBook poses(poseBlocks);
    for (const auto& [name, block] : clipBlocks) {
        _clips.emplace(name, ReadClip(name, block, poses));
    }
}

const AnimationClip* ClipLibrary::Find(std::string_view name) const {
    const auto entry = _clips.find(name);
    return entry == _clips.end() ? nullptr : &entry->second;
}

const AnimationClip& ClipLibrary::Get(std::string_view name) const {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        throw ArgumentError("There is no clip '" + std::string(name) + "'.");
    }
    return *clip;
}

std::vector<const AnimationClip*> ClipLibrary::All() const {
    std::vector<const AnimationClip*> clips;
    for (const auto& entry : _clips) {
        clips.push_back(&entry.second);
    }
    return clips;
}

} // namespace Kestrava::Engine
