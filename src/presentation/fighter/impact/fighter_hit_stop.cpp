/*
 * Play slows the game and notes when to stop; Update watches for that moment and restores the
 * speed.
 */
#include "presentation/fighter/impact/fighter_hit_stop.h"

#include "core/game_time_scale.h"
#include "presentation/fighter/impact/scene_singleton.h"

#include <algorithm>
#include <utility>

namespace Varkos::Fighter {

namespace GameTimeScale = Core::GameTimeScale;

void FighterHitStop::Play(Scene& scene, float duration, float timeScale) {
    if (duration <= 0.0f) {
        return;
    }
    std::optional<double>& endTime = SceneSingleton<FighterHitStop>(scene, "Fighter Hit Stop")._endTime;
    // An empty end counts as 0. If a stop runs to 10.0 and a new one would end at 9.8, 10.0 stays.
    endTime = std::max(endTime.value_or(0.0), scene.GetTime().RealNow() + GameTimeScale::ToRealSeconds(duration));
    GameTimeScale::ApplySlowMotion(timeScale);
}

void FighterHitStop::Update() {
    // Measured on the real clock, since the game's own is the one being slowed.
    if (_endTime && GetTime().RealNow() >= *_endTime) {
        RestoreTime();
    }
}

// A game that was frozen meanwhile must stay frozen.
void FighterHitStop::RestoreTime() {
    // Emptying the end first makes a second call, such as the one from OnDestroy, do nothing.
    if (std::exchange(_endTime, std::nullopt) && GameTimeScale::SlowMotionActive()) {
        GameTimeScale::Restore();
    }
}

} // namespace Varkos::Fighter
