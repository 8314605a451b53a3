/*
 * Gives screens a function to call for a shared text, so that they need not spell its key. Fixed
 * texts are inline lookups, while those with a number in the key or with arguments are defined in
 * the source file. The enum overloads cast to int and call the int versions, so both routes reach
 * the same key. The strings belong to the caller and do not follow a later change of language.
 */
#pragma once

#include "core/enums.h"
#include "core/loc.h"

#include <array>

/// Texts that several screens share, by name. Each call answers in the language of that moment.
namespace Kestrava::MetaUI::UiTexts {

namespace Loc = Settings::Loc;

// A table reads best with one line an entry.
// clang-format off
inline std::string FightZoneIdle() { return Loc::T("fight_zone_idle"); }
// PowerChangeWidget asks for this and the rematch text again whenever the language changes,
// because its banners hold the string they were last given.
inline std::string TitleBanner() { return Loc::T("title_banner"); }
inline std::string RematchBanner() { return Loc::T("rematch_banner"); }
inline std::string SkillsHeader() { return Loc::T("skills_header"); }
inline std::string IncomeHeader() { return Loc::T("income_header"); }
inline std::string SkillBonus() { return Loc::T("skill_bonus"); }
inline std::string Bought() { return Loc::T("bought"); }
inline std::string RevealMerge() { return Loc::T("reveal_merge"); }
inline std::string EquipBest() { return Loc::T("equip_best"); }
inline std::string BestEquipped() { return Loc::T("best_equipped"); }
inline std::string Equip() { return Loc::T("equip"); }
inline std::string Equipped() { return Loc::T("equipped"); }
inline std::string NotOwnedTip() { return Loc::T("not_owned_tip"); }
inline std::string Collect() { return Loc::T("collect"); }
inline std::string CollectX2() { return Loc::T("collect_x2"); }
inline std::string RetentionTitle() { return Loc::T("retention_title"); }
inline std::string QuestsHeader() { return Loc::T("quests_header"); }
inline std::string AchievementsHeader() { return Loc::T("achievements_header"); }
// The "Label" in these names is mostly absent from the key: ClaimLabel reads "claim", but
// NameLabel reads "name_label".
inline std::string ClaimLabel() { return Loc::T("claim"); }
inline std::string ClaimedLabel() { return Loc::T("claimed"); }
inline std::string ShopTitle() { return Loc::T("shop_title"); }
inline std::string RestoreLabel() { return Loc::T("restore"); }
inline std::string SettingsTitle() { return Loc::T("settings_title"); }
inline std::string NameLabel() { return Loc::T("name_label"); }
inline std::string SfxLabel() { return Loc::T("sfx"); }
inline std::string StatsHeader() { return Loc::T("stats_header"); }
inline std::string ResetLabel() { return Loc::T("reset"); }
inline std::string ResetConfirm() { return Loc::T("reset_confirm"); }
inline std::string ResetConfirm2() { return Loc::T("reset_confirm2"); }
inline std::string CloseLabel() { return Loc::T("close"); }
// clang-format on

/// The six tabs, from left to right.
std::array<std::string, 6> Tabs();

std::string SkillName(int skill);
// Has no enum overload here, so the caller supplies the number that ends the key.
std::string IncomeName(int line);
std::string RoleName(int role);
/// A short tag, such as "STR".
std::string RoleBadge(int role);
std::string FinishName(Core::FinishType finish);
/// An amount of cash gained, such as "+1.5K".
std::string CashGain(double cash);

// The enum's numeric value ends up in the key, so renumbering it must go together with the text
// table. The int version has to be declared above, as the call in the body sees only what is
// already declared.
inline std::string SkillName(Core::SkillType skill) {
    return SkillName(static_cast<int>(skill));
}
inline std::string RoleName(Core::CardRole role) {
    return RoleName(static_cast<int>(role));
}
// Uses the same number as RoleName under another prefix: role 1 reads "role_badge_1" here and
// "role_1" there.
inline std::string RoleBadge(Core::CardRole role) {
    return RoleBadge(static_cast<int>(role));
}

// The rate is passed on unscaled, unlike the one in OfflineIncomeRate, which is multiplied by 100
// first.
std::string IncomeBonus(double rate);
// Expects whole percent: pass 65, not 0.65.
std::string MeChance(int chancePercent, std::string_view record);
std::string EnemyChance(std::string_view name, int chancePercent, std::string_view record);
std::string LevelLine(int level);
std::string PlaqueWin(std::string_view finish, std::string_view time);
std::string PlaqueWinReward(std::string_view reward);
std::string PlaqueFinishBonus(std::string_view bonus);
std::string PlaqueLoss(std::string_view finish);
// Their value comes before mine. All three parameters have one type, so swapped arguments still
// compile.
std::string PlaqueReason(std::string_view stat, std::string_view theirValue, std::string_view myValue);
std::string MarketBridge(int level);
std::string ReplaceNamed(std::string_view name, std::string_view bonus);
// Nothing is carried over between the two numbers: the caller splits 135 minutes into 2 and 15.
std::string ReturnTitle(std::int64_t hours, std::int64_t minutes);
std::string ReturnBank(std::string_view bank);
std::string BankFull(std::string_view time);
std::string OfflineIncomeRate();
// Neither number is clamped, and used comes before cap.
std::string IncomeX2Button(int used, int cap);
std::string IncomeX2Active(std::string_view time);

} // namespace Kestrava::MetaUI::UiTexts
