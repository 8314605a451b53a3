#pragma once

#include "ui/screens/common/modal_frame.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Career {

/// The list of the named arenas: those conquered, the present one, the next two, and the rest under fog.
/// It shows the career as it was at opening.
class CareerMapModalController {
public:
    CareerMapModalController(const Element& parent, Core::GameRoot& root);

    void Show();
    void Hide() const { _frame.Hide(); }

private:
    void Refresh() const;
    void ScrollToPlayer() const;

    Core::GameRoot& _root;
    ModalFrame _frame;
    Subscription _language;
};

} // namespace Kestrava::UI::Career
