/*
 * Rows of an icon, texts and a button, each answered as a handle of the elements that the caller
 * goes on to use.
 */
#pragma once

#include "ui/kit/components/buttons.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

struct QuestRowHandle {
    Element root; ///< The caller appends the row's button to it.
    // Its width shows the progress; `progressLabel` is separate text, so a change of progress has
    // to set both.
    Element progressFill;
    Element progressLabel;
};

// `progressFraction` runs from 0 to 1.
QuestRowHandle QuestRow(const Element& parent, std::string_view icon, std::string_view title,
                        std::string_view progressText, float progressFraction, bool highlighted = false);

struct IncomeRowHandle {
    Element root;
    Element titleLabel;
    Element subtitlePrefixLabel; ///< Before the arrow.
    Element subtitleSuffixLabel; ///< After the arrow.
    Element priceButton;
};

// The subtitle starts as the placeholder, the arrow and an empty suffix.
IncomeRowHandle IncomeRow(const Element& parent, std::string_view icon, Color iconTint, std::string_view title,
                          std::string_view subtitlePlaceholder, std::string_view price, ButtonVariant priceVariant);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
