/*
 * Lends particle objects out and takes them back: Play draws one from its template's idle list or
 * makes it, and Update returns it once its time is up.
 */
#include "presentation/fighter/impact/fighter_impact_particle_pool.h"

#include "platform/render/particle_system.h"
#include "presentation/fighter/impact/scene_singleton.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

constexpr float ShortestUse = 0.1f; ///< Seconds.

} // namespace

void FighterImpactParticlePool::Play(Scene& scene, const ParticleTemplate* effect, const Vec3& position,
                                     const Quat& rotation, float scale) {
    if (effect == nullptr) {
        return;
    }
    auto& pool = SceneSingleton<FighterImpactParticlePool>(scene, "Fighter Impact Particle Pool");
    ParticleSystem& particles = pool.Take(*effect);
    particles.GetTransform().SetPosition(position);
    particles.GetTransform().SetRotation(rotation);
    particles.GetTransform().SetLocalScale(Vec3{scale});
    // GiveBack switched a reused object off, so it is switched on again here, after it has been
    // moved to the new impact.
    particles.GetObject().SetActive(true);
    particles.Play();
    // The floor applies to very short effects: a lifetime of 0.02 s begun at 5.0 is released at
    // 5.1.
    pool._active.push_back({effect, &particles, scene.GetTime().Now() + std::max(ShortestUse, effect->Lifetime())});
}

void FighterImpactParticlePool::Update() {
    std::erase_if(_active, [this](const ActiveEffect& active) {
        const bool over = active.releaseTime <= GetTime().Now();
        // An object destroyed while playing leaves the list without going back to the idle ones.
        if (over && active.particles) {
            GiveBack(active);
        }
        return over;
    });
}

ParticleSystem& FighterImpactParticlePool::Take(const ParticleTemplate& effect) {
    // Idle objects are kept by the template's address, so a template must stay where it is while
    // the pool lives.
    std::vector<Handle<ParticleSystem>>& idle = _available[&effect];
    std::erase_if(idle, [](const Handle<ParticleSystem>& particles) { return !particles; });
    if (idle.empty()) {
        return GetObject().CreateChild("Impact Particles").AddComponent<ParticleSystem>(effect);
    }
    ParticleSystem& particles = *idle.back();
    idle.pop_back();
    return particles;
}

void FighterImpactParticlePool::GiveBack(const ActiveEffect& active) {
    // Cleared before it is switched off, so the next use does not show leftover particles.
    active.particles->StopAndClear();
    active.particles->GetObject().SetActive(false);
    _available[active.effect].push_back(active.particles);
}

} // namespace Varkos::Fighter
