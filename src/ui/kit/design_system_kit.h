#pragma once

// All of DesignSystemKit: how screens make their controls and recurring components. A builder appends what it makes
// to `parent`, when there is one. The classes it sets are styled in assets/ui/kit.

#include "ui/kit/components/buttons.h"
#include "ui/kit/components/cards.h"
#include "ui/kit/components/career_board.h"
#include "ui/kit/components/indicators.h"
#include "ui/kit/components/portraits.h"
#include "ui/kit/components/rows.h"
#include "ui/kit/components/segments.h"
#include "ui/kit/controls/cash_progress.h"
#include "ui/kit/controls/font_fit.h"
#include "ui/kit/controls/pressable.h"
