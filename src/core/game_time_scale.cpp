/*
 * Speed changes go through `Write`, which turns the engine's scale and physics step together. A
 * `Binding` starts the shared state afresh, and its destructor clears it.
 */
#include "core/game_time_scale.h"

#include "base/numeric.h"

namespace Kestrava::Core::GameTimeScale {

namespace {

struct State {
    ITimeScale* engine = nullptr;
    float projectStep = 0; ///< The engine's physics step before the first change.
    bool slowMotionActive = false;
};

State state;

void Write(float scale) {
    if (!state.engine)
        return;
    // Read once, since later readings would already be scaled: 0.02 at half speed becomes 0.01,
    // and `Restore` must return to 0.02.
    if (state.projectStep <= 0)
        state.projectStep = state.engine->FixedStep();
    state.engine->SetScale(scale);
    // A freeze leaves the step as it was, never zero.
    if (scale > 0)
        state.engine->SetFixedStep(state.projectStep * scale);
}

} // namespace

Binding::Binding(ITimeScale& engine) {
    state = {.engine = &engine};
}

Binding::~Binding() {
    state = {};
}

void Freeze() {
    state.slowMotionActive = false;
    Write(0);
}

void Restore() {
    state.slowMotionActive = false;
    Write(Base);
}

void ApplySlowMotion(float factor) {
    Write(Clamp01(factor) * Base);
    state.slowMotionActive = true;
}

bool SlowMotionActive() {
    return state.slowMotionActive;
}

} // namespace Kestrava::Core::GameTimeScale
