#pragma once

#include "ui/screens/common/modal_frame.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::IncomeX2 {

/// Explains and starts the income boost that an ad pays for, and points to the permanent one.
class IncomeX2ModalController {
public:
    /// `showPermanentOffer` may be null.
    IncomeX2ModalController(const Element& parent, Core::GameRoot& root, Element::Action showPermanentOffer);

    void Show();
    void Hide() { _modal.Hide(); }
    /// Closes the modal once a permanent tier is owned.
    void RefreshIfOpen();

private:
    /// Income is boosted already, for now or for good.
    bool IsBlocked() const;
    bool IsWatchable() const;
    bool IsPermanentOnSale() const;

    void Refresh();
    std::string BodyText() const;
    void RefreshWatchButton();
    void RefreshPermanentOffer();

    void OnCtaClicked();
    void ShowPermanentIncomeX2Offer();

    Core::GameRoot& _root;
    Element::Action _showPermanentOffer;
    ModalFrame _modal;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::IncomeX2
