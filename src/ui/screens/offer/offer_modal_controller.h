#pragma once

#include "base/event.h"
#include "ui/screens/common/modal_frame.h"
#include "ui/screens/offer/offer_checkout.h"
#include "ui/screens/offer/offer_view_data.h"
#include "ui/screens/offer/stage_chain.h"

#include <memory>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Offers {

class OfferModalView;

/// The popup that presents one offer and sells it. Without its document it shows nothing.
class OfferModalController {
public:
    using Context = Kestrava::Shop::OfferAnalyticsContext;

    OfferModalController(const Element& parent, Core::GameRoot& root,
                         Engine::Handle<ResourceGainAnimation> resourceGainAnimation);
    ~OfferModalController();

    /// A close has run to its end. An offer that another replaces does not raise it.
    Event<> OnClosed;

    /// The offer appears a few frames later, in place of any that is on screen.
    void Show(const OfferViewData& data, const Context& context);
    void Show(std::string_view sku, const Context& context) { TryShow(sku, context); }
    /// False when the SKU cannot be presented.
    bool TryShow(std::string_view sku, const Context& context);
    void Close();
    /// From the request to show until `OnClosed`.
    bool IsOpen() const { return _state != State::Closed; }
    /// Every frame: keeps the countdown running, and closes an offer that has expired.
    void Tick();

private:
    enum class State { Closed, Showing, Shown, Closing };

    void Prepare(const OfferViewData& data, const Context& context);
    void Present();
    void CompleteClose();
    void RefreshPrice();
    void RefreshTimer();
    void Purchase();

    Core::GameRoot& _root;
    OfferCheckout _checkout;
    ModalFrame _frame;
    std::unique_ptr<OfferModalView> _view; ///< Null without the document.
    State _state = State::Closed;
    const Kestrava::Shop::ShopItem* _product = nullptr; ///< Of the offer on screen.
    Context _analyticsContext;
    int _presentationVersion = 0; ///< Counts the requests to show, so that a late answer knows its own offer.
    StageChain _stages;
    Subscription _shopChanged;
};

} // namespace Kestrava::UI::Offers
