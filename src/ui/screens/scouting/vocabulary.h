#pragma once

// What the sources of the scouting tab and its popups all use, under short names. Not for headers.

#include "core/economy_formulas.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/card_view.h"
#include "ui/kit/texts/ui_texts.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

namespace CardView = MetaUI::CardView;
namespace Config = Core::GameConfig;
namespace Formulas = Core::EconomyFormulas;
namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Kestrava::Settings::Loc;
namespace UiSounds = MetaUI::UiSounds;
namespace UiTexts = MetaUI::UiTexts;
using Core::Rarity;
using MetaUI::UiSfx;

} // namespace Kestrava::UI::Scouting
