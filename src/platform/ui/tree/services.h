#pragma once

#include "platform/ui/input/pointer_router.h"
#include "platform/ui/input/text_editor.h"
#include "platform/ui/style/sheets.h"
#include "platform/ui/style/transitions.h"
#include "platform/ui/tree/node.h"
#include "platform/ui/tree/scheduler.h"

namespace Kestrava::Engine::Ui {

/// What all panels of one context share.
struct Services {
    Sheets sheets;
    Scheduler scheduler;
    Transitions transitions;
    TextEditor editor;
    Scroller scroller;
    PointerRouter pointers{*this};

    std::vector<Panel*> panels; ///< Bottom to top.
    Vec2 screenSize{390.0f, 845.0f};
    double now = 0.0;

    std::vector<NodePointer> movedNodes; ///< Their geometry handlers are due.
    bool isRaisingGeometry = false;
    std::size_t layoutCount = 0;
    std::uint64_t revision = 1; ///< Grows whenever the picture may have changed.
};

} // namespace Kestrava::Engine::Ui
