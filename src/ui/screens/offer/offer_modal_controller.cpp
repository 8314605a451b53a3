/*
 * Takes an offer through a cycle of states: Show queues stages that fill the view while it is
 * transparent and then reveal it, and Close queues stages that fade it, empty it and report the
 * end. Both use one stage chain, so a new request drops the steps left of the last one. Ticks,
 * purchases and closes count only while the offer is fully shown.
 */
#include "ui/screens/offer/offer_modal_controller.h"

#include "shell/game_root.h"
#include "ui/screens/offer/offer_modal_view.h"
#include "ui/screens/offer/offer_presentation_factory.h"

namespace Kestrava::UI::Offers {

OfferModalController::OfferModalController(const Element& parent, Core::GameRoot& root,
                                           Engine::Handle<ResourceGainAnimation> resourceGainAnimation)
    : _root(root), _checkout(root.Shop(), std::move(resourceGainAnimation)),
      _frame(parent, "OfferModal", "offer", "OfferModalController: документ OfferModal не найден в ресурсах.") {
    // Without a view no request to show is accepted, so the state stays Closed, `_product` stays
    // null, and the other methods stop before they reach the view.
    if (!_frame)
        return;
    _view = std::make_unique<OfferModalView>(_frame, [this] { Purchase(); });
    _frame.Button("close", [this] { Close(); });
    _shopChanged = root.Shop().OnChanged.Subscribe([this] { RefreshPrice(); });
}

OfferModalController::~OfferModalController() = default;

bool OfferModalController::TryShow(std::string_view sku, const Context& context) {
    const std::optional<OfferViewData> data = OfferPresentationFactory::Create(_root, sku);
    if (!data || !_view)
        return false;
    Show(*data, context);
    return true;
}

void OfferModalController::Show(const OfferViewData& data, const Context& context) {
    if (!_view)
        return;
    ++_presentationVersion;
    _state = State::Showing;
    // The stages run after this call has returned, so they hold copies of the data and context.
    // The copied `product` still refers to the catalog entry.
    const auto prepare = [=, this] { Prepare(data, context); };
    const auto present = [this] { Present(); };
    // A fighter's card is scaled to fit, so it stays unseen until it has been laid out.
    if (data.product.kind == Kestrava::Shop::ProductKind::FighterPack)
        _stages.Start(_view->Overlay(), {prepare, [this] { _view->FitFighterCard(); }, present});
    else
        _stages.Start(_view->Overlay(), {[=] {
                          prepare();
                          present();
                      }});
}

void OfferModalController::Prepare(const OfferViewData& data, const Context& context) {
    _product = &data.product;
    _analyticsContext = context;
    _view->Fill(_root, data);
    // The checkout outlives a change of offer: a purchase begun on the last one may still be
    // pending and must keep this button off.
    _view->SetPurchasePending(_checkout.IsPending());
    _view->Overlay().SetOpacity(0).Show();
    RefreshPrice();
}

void OfferModalController::Present() {
    _state = State::Shown;
    _view->Overlay().SetOpacity(1);
    // Needs the Shown state: an offer that expired during its preparation is closed here, and
    // Close ignores any other state. `_product` lasts until CompleteClose, so the report below
    // still has it.
    RefreshTimer();
    _root.Shop().ReportOfferPresented(_product->sku, _analyticsContext);
}

void OfferModalController::Close() {
    if (_state != State::Shown)
        return;
    _state = State::Closing;
    _stages.Start(_view->Overlay(), {[this] { _view->Overlay().SetOpacity(0); }, [this] { _view->RemoveFighterCard(); },
                                     [this] { CompleteClose(); }});
}

void OfferModalController::CompleteClose() {
    // State and product are reset before the event, so a listener may show the next offer at once.
    _state = State::Closed;
    _product = nullptr;
    _view->Overlay().Hide();
    OnClosed.Raise();
}

void OfferModalController::Tick() {
    if (_state == State::Shown)
        RefreshTimer();
}

void OfferModalController::RefreshPrice() {
    if (_product)
        _view->SetPrice(_root.Shop().DisplayPrice(*_product));
}

void OfferModalController::RefreshTimer() {
    const std::optional<std::int64_t> seconds = _root.Shop().TryGetLimitedOfferRemainingSeconds(_product->sku);
    if (seconds && *seconds <= 0)
        Close();
    else
        _view->SetExpiration(seconds);
}

void OfferModalController::Purchase() {
    if (_state != State::Shown || _checkout.IsPending())
        return;
    _view->SetPurchasePending(true);
    // Say offer A is bought at version 1 and B replaces it at version 2. A's success turns the
    // button on again, but 1 is not 2, so B stays open.
    _checkout.Purchase(_product->sku, _analyticsContext, [this, version = _presentationVersion](bool succeeded) {
        _view->SetPurchasePending(false);
        if (succeeded && version == _presentationVersion)
            Close();
    });
}

} // namespace Kestrava::UI::Offers
