/*
 * Turns a skinned model into a string of bytes and back. `Transfer` walks the model once for both
 * directions: `Writer` appends what it is handed, while `Reader` fills it from the front of its
 * view and drops the bytes used. Both must therefore offer the same `Raw` and `Count`. Values are
 * copied as they lie in memory, so writer and reader have to agree on type sizes, padding and byte
 * order.
 */
#include "platform/render/skinned_model.h"

#include "base/errors.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

struct Writer {
    std::string bytes;

    void Raw(const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }

    void Count(const auto& list) {
        const std::size_t count = list.size();
        Raw(&count, sizeof count);
    }
};

struct Reader {
    std::string_view bytes;

    void Require(std::size_t size) const {
        if (size > bytes.size())
            throw FormatError("A baked model ends too soon.");
    }

    void Raw(void* data, std::size_t size) {
        Require(size);
        std::copy_n(bytes.data(), size, static_cast<char*>(data));
        bytes.remove_prefix(size);
    }

    void Count(auto& list) {
        std::size_t count = 0;
        Raw(&count, sizeof count);
        // Each element takes at least one byte, so a count of 1000 with 40 bytes left throws
        // before anything is allocated for it.
        Require(count);
        list.resize(count);
    }
};

/// The file's layout, for reading and writing alike.
void Transfer(auto& stream, auto& model) {
    const auto value = [&](auto& plain) { stream.Raw(&plain, sizeof plain); };
    const auto list = [&](auto& plain) {
        stream.Count(plain);
        stream.Raw(plain.data(), plain.size() * sizeof plain[0]);
    };
    // Bones and parts own strings or lists, so only their count goes through here and their
    // members follow one by one.
    stream.Count(model.bones);
    for (auto& bone : model.bones) {
        list(bone.name);
        value(bone.restPosition);
    }
    for (auto& detail : model.details) {
        list(detail.mesh.vertices);
        list(detail.weights);
        stream.Count(detail.mesh.parts);
        for (auto& part : detail.mesh.parts) {
            list(part.option);
            value(part.materialSlot);
            list(part.indices);
        }
    }
}

} // namespace

std::string SkinnedModel::ToBytes() const {
    Writer writer;
    Transfer(writer, *this);
    // A member of a local is not moved on return by itself; without this the bytes would be
    // copied.
    return std::move(writer.bytes);
}

SkinnedModel SkinnedModel::FromBytes(std::string_view bytes) {
    Reader reader{bytes};
    SkinnedModel model;
    Transfer(reader, model);
    return model;
}

} // namespace Kestrava::Engine
