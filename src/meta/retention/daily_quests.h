#pragma once

#include "base/random.h"
#include "meta/retention/retention_tables.h"
#include <string_view>

namespace Kestrava::Retention {

/// The day's quest set as the document holds it. Paying and announcing are the caller's business.
class DailyQuests {
public:
    DailyQuests(Core::SaveData::RetentionBlock& block, Random& rng) : _block(block), _rng(rng) {}

    /// Rolls a set when the stored one is damaged or of another day; answers whether it did.
    bool RollIfDue(int today);
    /// Answers whether the quest is among today's unclaimed ones.
    bool Advance(std::string_view questId, int amount);

    /// The slot's quest when it is finished and unclaimed, else null.
    const DailyQuestDef* Claimable(int slot) const;
    bool AnyClaimable() const;
    bool SetBonusReady() const;

private:
    bool IsValid() const;
    void Roll(int today);

    Core::SaveData::RetentionBlock& _block;
    Random& _rng;
};

} // namespace Kestrava::Retention
