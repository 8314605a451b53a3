#include "ui/screens/offer/stage_chain.h"

namespace Kestrava::UI::Offers {

void StageChain::Start(const Element& scheduler, std::deque<Element::Action> stages) {
    _next.Cancel();
    _scheduler = scheduler;
    _stages = std::move(stages);
    ScheduleNext();
}

void StageChain::ScheduleNext() {
    if (_stages.empty())
        return;
    const auto runStage = [this] {
        const Element::Action stage = std::move(_stages.front());
        _stages.pop_front();
        // Before the stage, so that a chain which it starts replaces the rest of this one.
        ScheduleNext();
        stage();
    };
    _next = _scheduler.Schedule(runStage, RenderPhaseDelayMs);
}

} // namespace Kestrava::UI::Offers
