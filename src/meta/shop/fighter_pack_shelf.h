#pragma once

#include "core/save_data.h"
#include "meta/shop/purchase_ledger.h"
#include "meta/shop/shop_catalog.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Shop {

/// The lost fight that triggered a pack.
struct FighterPackUnlockContext {
    int arena = 0;
    int boardInArena = 0;
    int globalBoard = 0;
    int fighterPosition = 0;
    Core::FighterPackUnlockReason reason = Core::FighterPackUnlockReason::SkullLoss;
};

struct FighterPackUnlock {
    std::string sku;
    FighterPackUnlockContext context;
};

/// How many packs of one board were unlocked only after the player had passed it.
struct MissedFighterPacks {
    int arena = 0;
    int boardInArena = 0;
    int globalBoard = 0;
    int count = 0;
};

/// Which fighter packs are unlocked, on sale and worth promoting.
class FighterPackShelf {
public:
    struct LateUnlocks {
        std::vector<MissedFighterPacks> boards; ///< In ascending order.
        bool anyNew = false;                    ///< False when all had been restored from an older save already.
    };

    /// Restores the unlocks of a document from before the unlock mask existed.
    FighterPackShelf(Core::SaveData& save, const PurchaseLedger& ledger);

    static const FighterPackDefinition* TriggeredBy(const FighterPackUnlockContext& context);

    bool Unlocked(std::string_view sku) const;
    bool AnyUnlocked() const;
    bool Available(std::string_view sku) const { return Unlocked(sku) && !_ledger.Purchased(sku); }
    bool PromotionAvailable(std::string_view sku) const;
    std::string LatestAvailableSku(std::optional<Core::SkillType> leadSkill) const;

    /// Answers whether the pack was locked until now.
    bool Unlock(std::string_view sku);
    LateUnlocks UnlockPacksBefore(int globalBoard);

private:
    int& _unlockMask;
    const PurchaseLedger& _ledger;
    int _unreportedLegacyMask = 0;
};

} // namespace Kestrava::Shop
