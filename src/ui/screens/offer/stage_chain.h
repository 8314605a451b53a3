#pragma once

#include "ui/kit/elements.h"

#include <deque>

namespace Kestrava::UI::Offers {

/// Runs steps one after another, with a frame or two between them in which the toolkit lays out and draws.
class StageChain {
public:
    static constexpr int RenderPhaseDelayMs = 34;

    StageChain() = default;
    ~StageChain() { _next.Cancel(); }
    StageChain(const StageChain&) = delete;
    StageChain& operator=(const StageChain&) = delete;

    /// Drops whatever is left of the last chain. A stage may start the next one.
    void Start(const Element& scheduler, std::deque<Element::Action> stages);

private:
    void ScheduleNext();

    Element _scheduler;
    std::deque<Element::Action> _stages;
    ScheduledTask _next;
};

} // namespace Kestrava::UI::Offers
