/*
 * Tracks which fighter packs the player has unlocked, as bits in a mask that lives in the save
 * data. Whether a pack is still for sale also depends on the purchase ledger. Packs are unlocked
 * one by one through Unlock, or in bulk by UnlockPacksBefore for boards already passed, which also
 * reports unlocks restored from an old save.
 */
#include "meta/shop/fighter_pack_shelf.h"

#include "core/economy_formulas.h"
#include <algorithm>
#include <map>

namespace Kestrava::Shop {

namespace {

namespace Packs = Core::GameConfig::FighterPacks;

/// A pack's bit in the unlock mask is its row in the table; 0 for a SKU that is no pack.
int BitOf(std::string_view sku) {
    // The third row has index 2 and so the bit 4. Since the mask is saved, moving rows in the
    // table would change which packs a player has unlocked.
    const FighterPackDefinition* pack = Packs::Find(sku);
    return pack ? 1 << (pack - Packs::All.data()) : 0;
}

int LegacyUnlockMask(int maxStartedFight) {
    int mask = 0;
    for (std::size_t row = 0; row < Packs::All.size(); ++row) {
        // Thresholds are matched to packs by row. With thresholds of 10, 20 and 30, a highest
        // fight of 25 sets the bits 1 and 2, a mask of 3.
        if (maxStartedFight >= Packs::LegacyUnlockGlobalStages[row]) {
            mask |= 1 << row;
        }
    }
    return mask;
}

} // namespace

// `_unlockMask` refers to the field in `save`, so each unlock changes the save data directly, and
// `save` must outlive the shelf.
FighterPackShelf::FighterPackShelf(Core::SaveData& save, const PurchaseLedger& ledger)
    : _unlockMask(save.monetization.fighterPackUnlockMask), _ledger(ledger) {
    // A new player also has an empty mask and comes through here; below the lowest threshold it
    // simply stays 0.
    if (_unlockMask == 0) {
        _unlockMask = _unreportedLegacyMask = LegacyUnlockMask(save.counters.maxStartedFight);
    }
}

const FighterPackDefinition* FighterPackShelf::TriggeredBy(const FighterPackUnlockContext& context) {
    for (const FighterPackDefinition& pack : Packs::All) {
        // Only these three fields decide; the global board and the fighter position are ignored.
        if (pack.UnlockArena == context.arena && pack.UnlockBoard == context.boardInArena &&
            pack.UnlockReason == context.reason) {
            return &pack;
        }
    }
    return nullptr;
}

bool FighterPackShelf::Unlocked(std::string_view sku) const {
    return (_unlockMask & BitOf(sku)) != 0;
}

bool FighterPackShelf::AnyUnlocked() const {
    return std::ranges::any_of(Packs::All, [this](const FighterPackDefinition& pack) { return Unlocked(pack.Sku); });
}

bool FighterPackShelf::PromotionAvailable(std::string_view sku) const {
    const FighterPackDefinition* pack = Packs::Find(sku);
    // Reads `pack` without a check, so it may run only after the null test in the return
    // statement. Buying a pack of higher rarity with the same lead skill ends the promotion of
    // this one, though it stays available.
    const auto outclassesIt = [&](const FighterPackDefinition& other) {
        return other.LeadSkill == pack->LeadSkill && other.LeadRarity > pack->LeadRarity &&
               _ledger.Purchased(other.Sku);
    };
    return pack && Available(sku) && std::ranges::none_of(Packs::All, outclassesIt);
}

std::string FighterPackShelf::LatestAvailableSku(std::optional<Core::SkillType> leadSkill) const {
    std::string_view latest;
    for (const FighterPackDefinition& pack : Packs::All) {
        if ((!leadSkill || pack.LeadSkill == *leadSkill) && PromotionAvailable(pack.Sku)) {
            // Later rows overwrite earlier ones, so the latest pack is the last in the table, not
            // the one unlocked last.
            latest = pack.Sku;
        }
    }
    return std::string(latest);
}

bool FighterPackShelf::Unlock(std::string_view sku) {
    const int before = _unlockMask;
    _unlockMask |= BitOf(sku);
    // An unknown SKU has no bit, so it changes nothing and gives false.
    return _unlockMask != before;
}

FighterPackShelf::LateUnlocks FighterPackShelf::UnlockPacksBefore(int globalBoard) {
    LateUnlocks late;
    std::map<int, MissedFighterPacks> byBoard;
    for (const FighterPackDefinition& pack : Packs::All) {
        const int board = Core::EconomyFormulas::GetGlobalBoardIndex(pack.UnlockArena, pack.UnlockBoard);
        if (board >= globalBoard) {
            continue;
        }
        // A restored pack is already in the mask, so Unlock would not call it new. This flag gets
        // it counted once, and clearing it below keeps a second call from counting it again.
        const bool restored = (_unreportedLegacyMask & BitOf(pack.Sku)) != 0;
        const bool isNew = Unlock(pack.Sku);
        _unreportedLegacyMask &= ~BitOf(pack.Sku);
        late.anyNew = late.anyNew || isNew;
        if (restored || isNew) {
            // Two late packs of one board share an entry: the first creates it with a count of 0,
            // and both increment it.
            ++byBoard.try_emplace(board, MissedFighterPacks{pack.UnlockArena, pack.UnlockBoard, board})
                  .first->second.count;
        }
    }
    for (const auto& [board, missed] : byBoard) {
        late.boards.push_back(missed);
    }
    return late;
}

} // namespace Kestrava::Shop
