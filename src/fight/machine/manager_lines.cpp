/*
 * Chooses the manager's remark for each occasion and fetches its text through `Loc`. Only the
 * ordinary win lines depend on state, a count of wins and one cursor per finish type, and both are
 * saved so that the rotation goes on after a restart.
 */
#include "fight/machine/manager_lines.h"

#include "base/numeric.h"
#include "core/config/stage.h"
#include "core/loc.h"
#include "core/save/saved_list.h"

namespace Kestrava::Fight {

using namespace Core::GameConfig;
namespace Loc = Settings::Loc;

namespace {

/// By `FinishType`.
constexpr std::array WinLinePrefixes{"mgr_win_ko_", "mgr_win_sub_", "mgr_win_dec_"};

} // namespace

std::optional<std::string> ManagerLines::NextWinLine(Core::FinishType finish, const Career::FighterDef& enemy) {
    // Saturates, so that even a huge count from a save can't overflow.
    _winsSinceLine = SaturatingSum(_winsSinceLine, 1);
    if (_winsSinceLine < ManagerWinLineEveryNthWin)
        return std::nullopt;
    _winsSinceLine = 0;
    // The finish type is used directly as an index, so its values must stay within 0 to 2 and in
    // the order of `WinLinePrefixes`.
    const auto pool = static_cast<std::size_t>(finish);
    const int index = _winLineCursors[pool];
    // The cursor names the line to use now and then steps on; after 29 it returns to 0.
    _winLineCursors[pool] = (index + 1) % WinLinePoolSize;
    return Loc::F(WinLinePrefixes[pool] + std::to_string(index), enemy.ShortName());
}

std::string ManagerLines::CircleClosed() {
    return Loc::T("mgr_circle_closed");
}

std::string ManagerLines::RematchReady(const Career::FighterDef& enemy, double gainPercent) {
    // Rounded before the comparison, so the number tested is the very one the text shows.
    const int percent = RoundToInt(gainPercent);
    if (percent >= RematchLineMinGainPercent)
        return Loc::F("mgr_rematch_ready", enemy.ShortName(), percent);
    return Loc::F("mgr_rematch_ready_short", enemy.ShortName());
}

std::string ManagerLines::RematchPrep(double gainPercent) {
    const int percent = RoundToInt(gainPercent);
    return percent >= RematchLineMinGainPercent ? Loc::F("mgr_rematch_prep", percent)
                                                : Loc::T("mgr_rematch_prep_short");
}

std::string ManagerLines::LadderLoss(const Career::FighterDef& enemy, double chanceShown) {
    // Losing in spite of a good chance gets a line that names the opponent; other losses mention
    // only the drop.
    if (chanceShown >= LossLuckyLineChance)
        return Loc::F("mgr_loss_lucky", enemy.ShortName(), LossRatingDropPositions);
    return Loc::F("mgr_loss_rating_drop", LossRatingDropPositions);
}

std::string ManagerLines::TitleWin() {
    return Loc::T("mgr_title_win");
}

std::string ManagerLines::ArenaWon(const std::string& cleared, const std::string& next) {
    return Loc::F("mgr_arena_won", cleared, next);
}

std::string ManagerLines::TitleLoss() {
    return Loc::T("mgr_title_loss_board_reset");
}

void ManagerLines::ReadFrom(const Core::SaveData::FightMachineBlock& saved) {
    // The remainder keeps each cursor inside its pool, whatever pool size the save was written
    // with: a saved 31 resumes at 1.
    for (std::size_t pool = 0; pool < _winLineCursors.size(); ++pool)
        _winLineCursors[pool] = Core::SavedCount(saved.winLineCursors, pool) % WinLinePoolSize;
    _winsSinceLine = std::max(0, saved.winsSinceLine);
}

void ManagerLines::WriteTo(Core::SaveData::FightMachineBlock& saved) const {
    saved.winLineCursors.assign(_winLineCursors.begin(), _winLineCursors.end());
    saved.winsSinceLine = _winsSinceLine;
}

} // namespace Kestrava::Fight
