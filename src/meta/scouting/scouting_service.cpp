/*
 * Joins the showcase, gear rolls, scout department and trainer wave into one market. The parts
 * share one context, whose functions call back into this service for income, board and scout
 * level, and they raise their events through it. Tick drives the timed parts, while WriteTo and
 * ReadFrom pass the same save block to each part in turn.
 */
#include "meta/scouting/scouting_service.h"

#include "base/unicode.h"
#include "meta/analytics/enum_names.h"
#include <utility>

namespace Kestrava::Scouting {

// The lambdas read the providers at each call, so these can be replaced after construction. They
// capture this, so the service must stay at one address.
ScoutingService::ScoutingService(const CardsDatabase& cards, Random& rng, const Core::IGameClock& clock)
    : _context{.cards = cards,
               .rng = rng,
               .incomePerMinute = [this] { return FullIncomePerMinProvider(); },
               .globalBoard = [this] { return GlobalBoardProvider(); },
               .scoutLevel = [this] { return ScoutLevel(); }},
      _showcase(_context, *this, _wave), _gear(_context, *this), _department(_context, *this, clock) {}

void ScoutingService::ConfigurePacing(const Core::GameState& state, Corner::CollectionService& collection) {
    _context.state = &state;
    _context.collection = &collection;
    // Drops the earlier subscriptions, or a second call would handle each event twice.
    _collectionSubscriptions.Clear();
    _collectionSubscriptions +=
        collection.OnCombatTrainerImproved.Subscribe([this](Core::CardRole, double) { RestartWave(); });
    _collectionSubscriptions += collection.OnCardMaxed.Subscribe(
        [this](const std::string& personId) { _showcase.RerollMaxedOffers(personId); });
}

void ScoutingService::Tick(float deltaTime) {
    // Before the showcase, so that offers rolled in this tick already use a level completed in it.
    _department.TryCompleteExpiredUpgrade();
    _showcase.Tick(deltaTime);
}

void ScoutingService::OpenShowcase() {
    _department.EnsureCostFrozen();
    _showcase.Open();
}

bool ScoutingService::TryInstantRefresh(const GemSpender& trySpendGems) {
    // A set flag is used up and the spender is not called. If payment fails the flag was already
    // false, so nothing has changed.
    if (!std::exchange(FreeRefreshFlag, false) && !trySpendGems(Core::GameConfig::ShowcaseRefreshGems)) {
        return false;
    }
    _showcase.Refresh();
    return true;
}

std::string ScoutingService::GearRollSource(Core::Rarity rarity) {
    return std::string(Core::GameConfig::GemSources::GearRollPrefix) + ToLower(Core::ToString(rarity));
}

void ScoutingService::RecordIncomePurchase(const Core::IncomePurchase& purchase) {
    // Without a game state, before ConfigurePacing, the purchase is not recorded.
    if (_context.state) {
        _wave.RecordIncomePurchase(purchase, *_context.state);
    }
}

void ScoutingService::WriteTo(Core::SaveData& save) const {
    save.scouting.freeRefreshFlag = FreeRefreshFlag;
    _department.WriteTo(save.scouting);
    _gear.WriteTo(save.scouting);
    _wave.WriteTo(save.scouting);
    _showcase.WriteTo(save.scouting);
}

void ScoutingService::ReadFrom(const Core::SaveData& save) {
    FreeRefreshFlag = save.scouting.freeRefreshFlag;
    _department.ReadFrom(save.scouting);
    _gear.ReadFrom(save.scouting);
    // Asks the board provider at once, so it must be set before loading.
    _wave.ReadFrom(save.scouting, GlobalBoardProvider());
    // Last, because it rolls new offers, which depend on all of the above.
    _showcase.ReadFrom(save.scouting);
}

void ScoutingService::RestartWave() {
    // OfferRoller::RollPacing passes this id to ChooseTrainer for the next offer. An empty slot
    // leaves the earlier id in place.
    if (const Slot* offer = GetSlot(Core::GameConfig::PacingTrainerSlot)) {
        _wave.previousTrainerId = offer->personId;
    }
    _wave.Reset();
}

} // namespace Kestrava::Scouting
