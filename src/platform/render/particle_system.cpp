#include "platform/render/particle_system.h"

#include "base/assets.h"
#include "platform/scene/scene.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace Kestrava::Engine {
namespace {

using Json = nlohmann::json;

Vec2 ReadRange(const Json& range) {
    return {range.front().get<float>(), range.back().get<float>()};
}

ParticleBurst ReadBurst(const Json& json) {
    using enum ParticleBurst::Shape;
    static const std::map<std::string, ParticleBurst::Shape> Shapes{
        {"glow", Glow}, {"drop", Drop}, {"ring", Ring}, {"star", Star}};

    ParticleBurst burst;
    burst.shape = Shapes.at(json.at("shape"));
    burst.count = json.value("count", burst.count);
    burst.lifetime = ReadRange(json.at("lifetime"));
    burst.speed = ReadRange(json.value("speed", Json(0)));
    burst.size = ReadRange(json.at("size"));
    burst.spread = json.value("spread", burst.spread);
    burst.growth = json.value("growth", burst.growth);
    burst.drag = json.value("drag", burst.drag);
    burst.gravity = json.value("gravity", burst.gravity);
    burst.stretch = json.value("stretch", burst.stretch);
    burst.startColor = Color::Parse(json.at("from").get<std::string>()).value();
    burst.endColor = Color::Parse(json.at("to").get<std::string>()).value();
    return burst;
}

ParticleTemplate ReadTemplate(const std::string& asset) {
    const std::string text = ReadAsset(asset);
    try {
        ParticleTemplate effect;
        for (const Json& burst : Json::parse(text))
            effect.bursts.push_back(ReadBurst(burst));
        return effect;
    } catch (const std::exception& error) {
        throw FormatError(asset + ": " + error.what());
    }
}

/// Evenly spread over the cone around +Z.
Vec3 DirectionWithin(float degrees, Random& random) {
    const float along = random.Range(std::cos(Radians(degrees)), 1);
    const float around = random.Range(0, 2 * Pi);
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    return {aside * std::cos(around), aside * std::sin(around), along};
}

} // namespace

const ParticleTemplate& ParticleTemplate::Named(const std::string& name) {
    static std::map<std::string, ParticleTemplate> loaded;
    if (!loaded.contains(name))
        loaded.emplace(name, ReadTemplate("particles/" + name + ".json"));
    return loaded.at(name);
}

float ParticleTemplate::Lifetime() const {
    float longest = 0;
    for (const ParticleBurst& burst : bursts)
        longest = std::max(longest, burst.lifetime.y);
    return longest;
}

// A particle swells at once and fades late, so that even a short one is seen at full strength.
float ParticleSystem::Particle::CurrentSize() const {
    return birthSize * Lerp(1.0f, burst->growth, std::sqrt(age / lifetime));
}

Color ParticleSystem::Particle::CurrentColor() const {
    const float share = age / lifetime;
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
        particle.velocity *= std::exp(-particle.burst->drag * delta);
        particle.velocity.y -= particle.burst->gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace Kestrava::Engine
