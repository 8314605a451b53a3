#pragma once

#include "career/fighter_def.h"
#include "core/enums.h"
#include "core/save_data.h"
#include <array>
#include <optional>
#include <string>

namespace Kestrava::Fight {

/// The manager's remarks after a fight, in the player's language.
class ManagerLines {
public:
    static constexpr int WinLinePoolSize = 30;

    /// He remarks on every third win only, and goes through each pool in turn so as not to repeat himself.
    std::optional<std::string> NextWinLine(Core::FinishType finish, const Career::FighterDef& enemy);

    static std::string CircleClosed();
    /// `gainPercent` is how much stronger the player has grown since the loss.
    static std::string RematchReady(const Career::FighterDef& enemy, double gainPercent);
    static std::string RematchPrep(double gainPercent);
    static std::string LadderLoss(const Career::FighterDef& enemy, double chanceShown);
    static std::string TitleWin();
    static std::string ArenaWon(const std::string& cleared, const std::string& next);
    static std::string TitleLoss();

    void ReadFrom(const Core::SaveData::FightMachineBlock& saved);
    void WriteTo(Core::SaveData::FightMachineBlock& saved) const;

private:
    std::array<int, 3> _winLineCursors{}; ///< By `FinishType`.
    int _winsSinceLine = 0;
};

} // namespace Kestrava::Fight
