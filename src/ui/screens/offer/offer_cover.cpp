/*
 * Paints an offer's cover into an element that is reused from one offer to the next, and words the
 * countdown of a limited offer.
 */
#include "ui/screens/offer/offer_cover.h"

#include "core/game_clock.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/components/portrait_atlas.h"
#include "ui/screens/offer/offer_presentation_factory.h"

namespace Kestrava::UI::Offers {

void PaintCover(Core::GameRoot& root, const OfferViewData& data, const Element& art) {
    const Vec2 size = data.mainSprite.Size();
    // Clearing drops the trainer of the previous offer. A cover of 1200 by 600 gives a ratio of 2.
    art.Clear().SetBackgroundImage(data.mainSprite).Set("aspect-ratio", size.x / size.y);
    // A product whose first card is not found gets the backdrop alone.
    if (const Kestrava::Scouting::CardDef* trainer =
            root.Cards().Get(OfferPresentationFactory::CardId(data.product.sku))) {
        art.Add(Div("offer-cover__trainer")).SetBackgroundImage(DesignSystem::PortraitAtlas::Get(trainer->portrait));
        art.Add(Div("offer-cover__loot"));
    }
}

std::string ExpirationText(std::int64_t remainingSeconds) {
    return Settings::Loc::F("offer_expires_in", Core::TimeUtil::FormatCountdown(remainingSeconds));
}

} // namespace Kestrava::UI::Offers
