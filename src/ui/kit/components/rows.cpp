/*
 * Builds two kinds of list row, attaches each to its parent and answers a handle to the parts a
 * caller may want to change, so that a refresh can set them without building the row again.
 */
#include "ui/kit/components/rows.h"

#include "ui/kit/components/indicators.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

QuestRowHandle QuestRow(const Element& parent, std::string_view icon, std::string_view title,
                        std::string_view progressText, float progressFraction, bool highlighted) {
    QuestRowHandle row;
    // The argument is a fraction and the fill takes a percentage: 0.25 becomes 25.
    row.progressFill = SetFillPercent(Div("qbar__fill"), 100 * progressFraction);
    row.progressLabel = Label(progressText, "qr__progress");
    const Element texts = Div("t", {Label(title, "qr__title"), Div("qbar", {row.progressFill}), row.progressLabel});
    row.root = Attach(parent, Div("qr", {BuildIcon(icon).AddClass("qi"), texts}).SetClass("hl", highlighted));
    return row;
}

IncomeRowHandle IncomeRow(const Element& parent, std::string_view icon, Color iconTint, std::string_view title,
                          std::string_view subtitlePlaceholder, std::string_view price, ButtonVariant priceVariant) {
    IncomeRowHandle row;
    row.titleLabel = Label(title, "row__title");
    row.subtitlePrefixLabel = Label(subtitlePlaceholder);
    // Starts empty; the text after the arrow reaches it through the handle.
    row.subtitleSuffixLabel = Label("");
    const Element subtitle =
        Div("row__subtitle", {row.subtitlePrefixLabel, Label(" → ", "row__subtitle-arrow"), row.subtitleSuffixLabel});
    // The tint colours the tile behind the icon.
    const Element tile = BuildIcon(icon).AddClass("ico").SetBackgroundColor(iconTint);
    row.root = Attach(parent, Div("row shadow-card", {tile, Div("row__text", {row.titleLabel, subtitle})}));
    // Needs `row.root`, so it follows the attaching, and the button lands after the tile and the
    // texts.
    row.priceButton = Pbtn(row.root, price, priceVariant);
    return row;
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
