/*
 * Draws the seven-day reward calendar as tiles, and words a day's reward for the tiles and the
 * claim button alike. What a day pays comes from the calendar table, while the retention service's
 * next index and availability decide whether its tile is done, claimable or neither. The tiles are
 * a snapshot, so the grid has to be filled again to show a later state.
 */
#include "ui/screens/daily_reward/calendar_view.h"

#include "base/unicode.h"
#include "core/economy_formulas.h"
#include "shell/game_root.h"
#include "ui/kit/components/indicators.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"

#include <cmath>

namespace Kestrava::UI::DailyReward::CalendarView {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;
using Retention::RetentionService;

constexpr int DayCount = 7;
constexpr int LastOfFirstRow = 3;
constexpr int GrandPrizeDay = DayCount - 1;
constexpr float TileGapPercent = 5;
/// Characters. A longer reward text takes two lines, in a smaller font.
constexpr int LongestShortText = 8;

Element BuildTile(Core::GameRoot& root, int day) {
    const RetentionService& retention = root.Retention();
    // The next index splits the week: at 2, days 0 and 1 are done, and day 2 is marked "now" only
    // if its reward can be taken already.
    const bool isDone = day < retention.NextCalendarIndex();
    const bool isGrandPrize = day == GrandPrizeDay;
    const std::string reward = RewardText(root, day);
    const Element tile = Div("day", {isGrandPrize ? Div("rays") : Element(), isGrandPrize ? Div("sparkles") : Element(),
                                     Label(Loc::F("day_label", day + 1), "day__label"),
                                     Kit::BuildIcon(RewardIcon(day)).AddClass("day__icon"),
                                     Label(reward, "day__reward"), isDone ? Div("day__check icon-check") : Element()});
    // Days 0 to 3 form the first row and 4 to 6 the second; the last tile of a row needs no gap
    // after it.
    if (day != LastOfFirstRow && !isGrandPrize)
        tile.Set("margin-right", Percent(TileGapPercent));
    // The length counts UTF-16 units, not bytes: six Cyrillic letters take 12 bytes in UTF-8 but
    // count as 6, within the limit of 8.
    return tile.SetClass("done", isDone)
        .SetClass("now", day == retention.NextCalendarIndex() && retention.CalendarRewardAvailable())
        .SetClass("day--wordy", Utf16Length(reward) > LongestShortText)
        .SetClass("day--grand", isGrandPrize);
}

} // namespace

std::string_view RewardIcon(int day) {
    const Retention::CalendarReward& reward = RetentionService::Calendar()[day];
    // A card outranks gems, and gems outrank cash, should an entry hold more than one.
    if (!reward.cardId.empty())
        return "icon-card";
    return reward.gems > 0 ? "icon-gem" : "icon-money";
}

std::string RewardText(Core::GameRoot& root, int day) {
    const Retention::CalendarReward& reward = RetentionService::Calendar()[day];
    if (const auto* card = root.Cards().Get(reward.cardId))
        return MetaUI::UiTexts::RoleName(card->role) + " · " + ToUpper(MetaUI::CardView::RarityLabel(card->rarity));

    const std::string key = "cal_d" + std::to_string(day + 1);
    // Only cash texts take an amount; the others are worded whole under their key, which counts
    // from 1: day 0 reads "cal_d1".
    if (reward.cashMinutes <= 0)
        return Loc::T(key);
    // Rounded down to whole money: 30 minutes at 12.35 a minute make 370.5, which becomes 370.
    const double cash = std::floor(reward.cashMinutes * root.Retention().FullIncomePerMinProvider());
    return Loc::F(key, Core::EconomyFormulas::FormatNumber(cash));
}

void Fill(const Element& grid, Core::GameRoot& root) {
    grid.Clear();
    for (int day = 0; day < DayCount; ++day)
        grid.Add(BuildTile(root, day));
}

} // namespace Kestrava::UI::DailyReward::CalendarView
