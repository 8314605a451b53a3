/*
 * Looks up texts whose key or arguments have to be worked out first. One group joins a number to a
 * key prefix; the other hands its arguments to Loc::F in the order of the parameters. Text
 * arguments, such as times and rewards, go in as the caller formatted them. Nothing is kept
 * between calls, so a screen that stores a result must ask again after the language changes.
 */
#include "ui/kit/texts/ui_texts.h"

#include "base/numeric.h"
#include "core/economy/display.h"
#include "core/game_config.h"

namespace Kestrava::MetaUI::UiTexts {

// The position in this list is the position on the tab bar, so reordering entries moves the
// labels.
std::array<std::string, 6> Tabs() {
    return {Loc::T("tab_home"),        Loc::T("tab_scouting"), Loc::T("tab_corner"),
            Loc::T("tab_tournaments"), Loc::T("tab_pvp"),      Loc::T("tab_shop")};
}

// The number becomes part of the key: skill 2 reads "skill_2". There is no range check.
std::string SkillName(int skill) {
    return Loc::T("skill_" + std::to_string(skill));
}

std::string IncomeName(int line) {
    return Loc::T("income_" + std::to_string(line));
}

std::string RoleName(int role) {
    return Loc::T("role_" + std::to_string(role));
}

std::string RoleBadge(int role) {
    return Loc::T("role_badge_" + std::to_string(role));
}

// Whatever is neither KO nor Submission gets "finish_dec", so a new finish type would silently
// take that text.
std::string FinishName(Core::FinishType finish) {
    if (finish == Core::FinishType::KO)
        return Loc::T("finish_ko");
    return Loc::T(finish == Core::FinishType::Submission ? "finish_sub" : "finish_dec");
}

std::string IncomeBonus(double rate) {
    return Loc::F("income_bonus", rate);
}

std::string MeChance(int chancePercent, std::string_view record) {
    return Loc::F("me_chance", chancePercent, record);
}

std::string EnemyChance(std::string_view name, int chancePercent, std::string_view record) {
    return Loc::F("enemy_chance", name, chancePercent, record);
}

// Passes the level and the one after it: 4 gives 4 and 5.
std::string LevelLine(int level) {
    return Loc::F("level_line", level, level + 1);
}

std::string PlaqueWin(std::string_view finish, std::string_view time) {
    return Loc::F("plaque_win", finish, time);
}

std::string PlaqueWinReward(std::string_view reward) {
    return Loc::F("plaque_win_reward", reward);
}

std::string PlaqueFinishBonus(std::string_view bonus) {
    return Loc::F("plaque_finish_bonus", bonus);
}

std::string PlaqueLoss(std::string_view finish) {
    return Loc::F("plaque_loss", finish);
}

std::string PlaqueReason(std::string_view stat, std::string_view theirValue, std::string_view myValue) {
    return Loc::F("plaque_reason", stat, theirValue, myValue);
}

std::string MarketBridge(int level) {
    return Loc::F("market_bridge", level);
}

std::string ReplaceNamed(std::string_view name, std::string_view bonus) {
    return Loc::F("replace_named", name, bonus);
}

std::string ReturnTitle(std::int64_t hours, std::int64_t minutes) {
    return Loc::F("return_title", hours, minutes);
}

std::string ReturnBank(std::string_view bank) {
    return Loc::F("return_bank", bank);
}

std::string BankFull(std::string_view time) {
    return Loc::F("bank_full", time);
}

// Turns a fraction into whole percent. Rounding matters: in doubles, 100 * 0.29 falls just short
// of 29, and truncation would show 28.
std::string OfflineIncomeRate() {
    return Loc::F("offline_income_rate_desc", RoundToInt(100 * Core::GameConfig::OfflineEfficiency));
}

std::string IncomeX2Button(int used, int cap) {
    return Loc::F("income_x2_btn", used, cap);
}

std::string IncomeX2Active(std::string_view time) {
    return Loc::F("income_x2_active", time);
}

// The plus is added without a look at the sign, so the amount must not be negative.
std::string CashGain(double cash) {
    return "+" + Core::EconomyFormulas::FormatNumber(cash);
}

} // namespace Kestrava::MetaUI::UiTexts
