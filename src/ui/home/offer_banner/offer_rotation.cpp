/*
 * Holds the offers, the one on show and the time left of its turn. SetOffers compares the new
 * offers with the old to choose between clearing, restarting, interrupting and carrying on;
 * Advance runs the clock and puts the icons between singles. With singles A and B the turns go A,
 * icons, B, icons, A, or A, B, A when there are no icons.
 */
#include "ui/home/offer_banner/offer_rotation.h"

#include "meta/shop/offer_catalogs.h"
#include "meta/shop/shop_catalog.h"

#include <algorithm>
#include <utility>

namespace Kestrava::UI::Home {
namespace {

using Core::GameConfig::FightOfferSlot::RotationSeconds;
using Shop::ShopCatalog;

std::string FirstFighterPack(const std::vector<std::string>& skus) {
    const auto found = std::ranges::find_if(skus, ShopCatalog::IsFighterPack);
    return found == skus.end() ? std::string() : *found;
}

} // namespace

void OfferRotation::SetOffers(Offers offers) {
    // Done before anything is compared, so that a list of unknown products counts as empty and the
    // rotation becomes inactive.
    std::erase_if(offers.singles, [](const std::string& sku) { return !ShopCatalog::FindProduct(sku); });
    const Offers before = std::exchange(_offers, std::move(offers));
    const std::string fighter = FirstFighterPack(_offers.singles);
    const bool fighterChanged = fighter != FirstFighterPack(before.singles);

    // Unchanged offers pass through all the branches and leave the clock running, which the
    // controller's regular refresh depends on. The last branch replaces an offer that is gone, but
    // gives its successor only the time that was left.
    if (!IsActive()) {
        ShowSingle({});
    } else if (before.singles.empty() || (!fighterChanged && before.singles != _offers.singles)) {
        Restart();
    } else if (fighterChanged &&
               Shop::FightOfferCatalog::ShouldInterruptWithFighter(_currentSku, _showingIcons, fighter)) {
        _remainingSeconds = RotationSeconds;
        ShowSingle(fighter);
    } else if (!IsShownStillOnOffer()) {
        ShowNextSingle();
    }
}

bool OfferRotation::Advance(float seconds) {
    if (!IsActive())
        return false;
    _remainingSeconds -= seconds;
    if (_remainingSeconds > 0)
        return false;

    // Starts a full turn and drops any overshoot: with 0.2 seconds left, a step of 0.5 passes one
    // turn, and the extra 0.3 is lost.
    _remainingSeconds = RotationSeconds;
    if (_showingIcons || _offers.icons.empty()) {
        ShowNextSingle();
    } else {
        _showingIcons = true;
        // The last single's SKU is kept, so that ShowNextSingle can go on from it after the icons.
        _currentSku.clear();
    }
    return true;
}

void OfferRotation::Restart() {
    _remainingSeconds = RotationSeconds;
    ShowSingle(_offers.singles.front());
}

void OfferRotation::ShowSingle(std::string sku) {
    _showingIcons = false;
    _currentSku = _lastSingleSku = std::move(sku);
}

void OfferRotation::ShowNextSingle() {
    const std::vector<std::string>& singles = _offers.singles;
    const auto last = std::ranges::find(singles, _lastSingleSku);
    // In A, B, C, the turn after B is C; after C, or after a SKU no longer listed, it is A. The
    // list must not be empty.
    const bool wraps = last == singles.end() || last + 1 == singles.end();
    ShowSingle(wraps ? singles.front() : *(last + 1));
}

bool OfferRotation::IsShownStillOnOffer() const {
    return _showingIcons ? !_offers.icons.empty() : std::ranges::count(_offers.singles, _currentSku) > 0;
}

} // namespace Kestrava::UI::Home
