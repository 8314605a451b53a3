/*
 * Turns JSON effects into checked templates and simulates the particles born from them. Each
 * effect is read on first use and cached by name; a bad burst stops the load with an error that
 * gives its file and line. Playing emits all bursts at once with values from the scene's random
 * generator, and each update ages, moves and removes particles. These point into their template's
 * bursts, so that list must stay unchanged while any particle lives.
 */
#include "platform/render/particle_system.h"

#include "base/assets.h"
#include "base/errors.h"
#include "base/json_text.h"
#include "platform/scene/scene.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace Kestrava::Engine {
namespace {

using Json = nlohmann::json;

/// More would stall the frame of every hit.
constexpr int MostParticlesPerBurst = 500;

float ReadNumber(const Json& json, const char* key, float least, float fallback) {
    const Json* value = json.contains(key) ? &json.at(key) : nullptr;
    if (!value)
        return fallback;
    // The checks run on the double, since 1e39 is finite there but does not fit in a float. The
    // type is tested first because `get` throws on a string.
    if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < least ||
        value->get<double>() > std::numeric_limits<float>::max())
        throw FormatError(fmt::format("\"{}\" must be a number of at least {}.", key, least));
    return value->get<float>();
}

/// A number, or a list of the least and the most.
Vec2 ReadRange(const Json& json, const char* key, float least, std::optional<float> fallback = std::nullopt) {
    if (!json.contains(key) && fallback)
        return Vec2{*fallback};
    // Without a fallback the key is required, as `at` throws when it is missing.
    const Json& range = json.at(key);
    if (!range.is_array())
        return Vec2{ReadNumber(json, key, least, 0)};
    if (range.size() != 2)
        throw FormatError(fmt::format("\"{}\" must be a number or a list of two.", key));
    const Json pair{{"least", range[0]}, {"most", range[1]}};
    const Vec2 read{ReadNumber(pair, "least", least, 0), ReadNumber(pair, "most", least, 0)};
    if (read.x > read.y)
        throw FormatError(fmt::format("\"{}\" must give its least first.", key));
    return read;
}

Color ReadColor(const Json& json, const char* key) {
    const std::optional<Color> color =
        json.at(key).is_string() ? Color::Parse(json.at(key).get<std::string>()) : std::nullopt;
    if (!color)
        throw FormatError(fmt::format("\"{}\" must be a colour such as \"FFD98AA0\".", key));
    return *color;
}

// Shape, lifetime, size and both colours are required; the rest keep the defaults of ParticleBurst
// when left out.
ParticleBurst ReadBurst(const Json& json) {
    using enum ParticleBurst::Shape;
    static const std::map<std::string, ParticleBurst::Shape> Shapes{
        {"glow", Glow}, {"drop", Drop}, {"ring", Ring}, {"star", Star}};

    if (!json.is_object())
        throw FormatError("A burst must be an object.");
    const Json& shape = json.at("shape");
    if (!shape.is_string() || !Shapes.contains(shape.get<std::string>()))
        throw FormatError("\"shape\" must be one of glow, drop, ring and star.");
    ParticleBurst burst;
    burst.shape = Shapes.at(shape.get<std::string>());
    const float count = ReadNumber(json, "count", 0, static_cast<float>(burst.count));
    // Checked before the cast, so that the int is exact: 0 and 500 pass, 2.5 does not.
    if (count > MostParticlesPerBurst || count != std::floor(count))
        throw FormatError(fmt::format("\"count\" must be a whole number up to {}.", MostParticlesPerBurst));
    burst.count = static_cast<int>(count);
    // The smallest normal float keeps a lifetime above zero, because ages are divided by it.
    burst.lifetime = ReadRange(json, "lifetime", std::numeric_limits<float>::min());
    burst.speed = ReadRange(json, "speed", 0, 0.0f);
    burst.size = ReadRange(json, "size", 0);
    burst.spread = ReadNumber(json, "spread", 0, burst.spread);
    burst.growth = ReadNumber(json, "growth", 0, burst.growth);
    burst.drag = ReadNumber(json, "drag", 0, burst.drag);
    burst.gravity = ReadNumber(json, "gravity", -std::numeric_limits<float>::max(), burst.gravity);
    burst.stretch = ReadNumber(json, "stretch", 0, burst.stretch);
    burst.startColor = ReadColor(json, "from");
    burst.endColor = ReadColor(json, "to");
    return burst;
}

/// Evenly spread over the cone around +Z.
Vec3 DirectionWithin(float degrees, Random& random) {
    // Equal steps along the axis cover equal areas of a sphere, whereas an evenly drawn angle
    // would crowd the axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float along = random.Range(std::cos(Radians(degrees)), 1);
    const float around = random.Range(0, 2 * Pi);
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    return {aside * std::cos(around), aside * std::sin(around), along};
}

} // namespace

// A map keeps its elements in place as it grows, so returned references and the burst pointers
// taken from them stay valid. A failed read stores nothing, and the next call tries again.
const ParticleTemplate& ParticleTemplate::Named(const std::string& name) {
    static std::map<std::string, ParticleTemplate> loaded;
    if (!loaded.contains(name))
        loaded.emplace(name, Read(ReadAsset("particles/" + name + ".json"), "particles/" + name + ".json"));
    return loaded.at(name);
}

ParticleTemplate ParticleTemplate::Read(std::string_view text, std::string_view file) {
    // A number beyond any double is refused on its own line, below, rather than as a text that is no JSON.
    const Json bursts = Json::parse(SaturateJsonNumbers(text), nullptr, false);
    // Text that is no JSON parses to a discarded value instead of throwing, and is refused here as
    // no list.
    if (!bursts.is_array())
        throw FormatError(fmt::format("{}: The effect must be a JSON list of bursts.", file));
    ParticleTemplate effect;
    for (std::size_t index = 0; index < bursts.size(); ++index) {
        try {
            effect.bursts.push_back(ReadBurst(bursts[index]));
        } catch (const std::exception& error) {
            throw FormatError(fmt::format("{}:{}: {}", file, LineOfJsonElement(text, index), error.what()));
        }
    }
    return effect;
}

float ParticleTemplate::Lifetime() const {
    float longest = 0;
    for (const ParticleBurst& burst : bursts)
        longest = std::max(longest, burst.lifetime.y);
    return longest;
}

// A particle swells at once and fades late, so that even a short one is seen at full strength.
float ParticleSystem::Particle::CurrentSize() const {
    // With a growth of 3, a quarter of the life gives a root of 0.5 and twice the birth size.
    return birthSize * Lerp(1.0f, burst->growth, std::sqrt(age / lifetime));
}

Color ParticleSystem::Particle::CurrentColor() const {
    const float share = age / lifetime;
    // Halfway through its life a particle is only a quarter of the way to its end colour.
    return Lerp(burst->startColor, burst->endColor, share * share);
}

void ParticleSystem::Play() {
    for (const ParticleBurst& burst : _template->bursts) {
        for (int index = 0; index < burst.count; ++index)
            Emit(burst);
    }
}

void ParticleSystem::Emit(const ParticleBurst& burst) {
    Random& random = GetScene().GetRandom();
    // Only x is read, so the object's scale is taken to be uniform.
    const float scale = GetTransform().WorldScale().x;
    const Vec3 direction = GetTransform().Rotation() * DirectionWithin(burst.spread, random);
    _particles.push_back({.burst = &burst,
                          .position = GetTransform().Position(),
                          .velocity = direction * (random.Range(burst.speed.x, burst.speed.y) * scale),
                          .birthSize = random.Range(burst.size.x, burst.size.y) * scale,
                          .turn = random.Range(0, 2 * Pi),
                          .lifetime = random.Range(burst.lifetime.x, burst.lifetime.y)});
}

void ParticleSystem::Update() {
    const float delta = GetTime().Delta();
    for (Particle& particle : _particles) {
        particle.age += delta;
        // The exponential makes this slowing independent of the frame rate: two steps of 0.01 s
        // slow as much as one of 0.02 s.
        particle.velocity *= std::exp(-particle.burst->drag * delta);
        particle.velocity.y -= particle.burst->gravity * delta;
        particle.position += particle.velocity * delta;
    }
    // Dropping particles after ageing keeps age below lifetime for the rest, so their size and
    // colour do not pass the end values.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace Kestrava::Engine
