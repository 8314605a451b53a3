/*
 * Builds the corner tab once and then redraws it from the collection service, which holds the
 * state; the tab itself keeps only elements and a visibility flag. Collection events redraw it
 * while it is visible, and showing it redraws it in any case, so changes missed while hidden are
 * caught up. Slots and collection tiles are rebuilt on each redraw, and their taps open the
 * candidates sheet or the card modal. Without its document the tab stays empty, and showing or
 * hiding it does nothing.
 */
#include "ui/screens/corner/corner_screen_controller.h"

#include "base/log.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::Corner {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Kestrava::Settings::Loc;
namespace UiTexts = MetaUI::UiTexts;

constexpr std::array<std::string_view, 3> SegmentKeys{"corner_seg_roster", "corner_seg_training", "corner_seg_schools"};
constexpr std::size_t CardsPerRow = 5;

} // namespace

CornerScreenController::CornerScreenController(const Element& parent, Core::GameRoot& root)
    : _collection(root.Collection()) {
    if (!parent.AddDocument("CornerScreen")) {
        Log::Error("CornerScreenController: документ CornerScreen не найден.");
        return;
    }
    _screen = parent.Get("corner-screen");
    _sheet.emplace(parent.Get("corner-sheet-overlay"), _collection);
    _modal.emplace(parent.Get("corner-modal-overlay"), _collection);
    BuildSegments();
    Kit::MakePressable(_screen.Get("corner-equip-best")).OnClick([this] {
        MetaUI::UiSounds::Play(MetaUI::UiSfx::Tap);
        // No redraw is asked for here; it comes through the collection events of Subscribe.
        _collection.EquipBest();
    });
    Subscribe();
}

void CornerScreenController::OnShown() {
    _visible = true;
    RefreshCore();
}

void CornerScreenController::OnHidden() {
    _visible = false;
    // The sheet and the modal exist only if the document was found, so they may be dereferenced
    // only past this check.
    if (!_screen)
        return;
    _sheet->Close();
    _modal->Close();
}

void CornerScreenController::BuildSegments() {
    const Element segments = _screen.Get("corner-segs");
    // Braced initialisers run left to right, so the items are made in the order of SegmentKeys,
    // and RefreshCore can relabel them by the same index.
    _segmentLabels = {Kit::SegmentItem(segments, Loc::T(SegmentKeys[0])).AddClass("on").FindLabel(),
                      Kit::LockedSegmentItem(segments, Loc::T(SegmentKeys[1])).FindLabel(),
                      Kit::LockedSegmentItem(segments, Loc::T(SegmentKeys[2])).FindLabel()};
    Kit::SpaceSegs(segments);
}

void CornerScreenController::Subscribe() {
    for (Event<>* event : {&_collection.OnCardEquipped, &_collection.OnStarsChanged, &_collection.OnCollectionChanged})
        _subscriptions += event->Subscribe([this] { Refresh(); });
    // A language change redraws a hidden tab too, as it bypasses the visibility check of Refresh.
    _subscriptions += Loc::OnChanged.Subscribe([this] { RefreshCore(); });
}

void CornerScreenController::Refresh() {
    if (_visible)
        RefreshCore();
}

void CornerScreenController::RefreshCore() {
    if (!_screen)
        return;
    RefreshBonuses();
    RefreshEquipBest();
    for (std::size_t i = 0; i < SegmentKeys.size(); ++i)
        _segmentLabels[i].SetText(Loc::T(SegmentKeys[i]));
    RebuildSlots();
    RebuildCollection();
}

void CornerScreenController::RefreshBonuses() const {
    _screen.Get("corner-mult-caption").SetText(Loc::T("corner_mult_label"));
    _screen.Get("corner-mult-description").SetText(Loc::T("corner_mult_description"));
    _screen.Get("corner-power-caption").SetText(Loc::T("corner_power_label"));
    // The multiplier includes the base of 1, which is taken off to leave the bonus: 1.25 reads
    // "+25%". The manager bonus below is passed on as it is.
    _screen.Get("corner-power-bonus").SetText(FormatBonus(_collection.CardMultiplier() - 1));
    _screen.Get("corner-income-caption").SetText(Loc::T("corner_income_label"));
    _screen.Get("corner-income-bonus").SetText(FormatBonus(_collection.ManagerBonus()));
}

void CornerScreenController::RefreshEquipBest() const {
    const bool canImprove = _collection.CanEquipBest();
    _screen.Get("corner-equip-best-label").SetText(canImprove ? UiTexts::EquipBest() : UiTexts::BestEquipped());
    Kit::SetCtaAffordable(_screen.Get("corner-equip-best"), canImprove);
}

void CornerScreenController::RebuildSlots() {
    const Element slots = _screen.Get("corner-slots").Clear();
    for (int index = 0; index < Core::GameConfig::CornerSlots; ++index) {
        // Slot numbers double as CardRole values, so the roles must run from 0 to CornerSlots - 1
        // without gaps.
        const auto role = static_cast<Core::CardRole>(index);
        const CardDef* equipped = EquippedCard(_collection, role);
        const Element slot = equipped ? AddOwnedCard(slots, *equipped, _collection) : AddEmptySlot(slots, role);
        slot.SetName("corner-slot").OnClick([this, role] { _sheet->Open(role); });
    }
}

void CornerScreenController::RebuildCollection() {
    const std::vector<CardDef>& catalog = _collection.Cards().All();
    _screen.Get("corner-collection-header")
        .SetText(Loc::F("corner_collection", _collection.OwnedCount(), static_cast<int>(catalog.size())));

    const Element grid = _screen.Get("corner-collection").Clear();
    Element row;
    for (const CardDef& card : catalog) {
        // The empty row makes the first card open one; after that a full row does. Twelve cards
        // give rows of 5, 5 and 2.
        if (!row || row.ChildCount() == CardsPerRow)
            row = grid.Add(Div("corner-collection-row"));
        const Element tile =
            _collection.IsOwned(card.id) ? AddOwnedCard(row, card, _collection) : AddHiddenCard(row, card);
        // The capture refers to the catalogue's own entry, so it outlives the loop and stays valid
        // for as long as the catalogue's vector is left unchanged.
        tile.SetName("corner-card-" + card.id).OnClick([this, &card] { _modal->Open(card); });
    }
}

} // namespace Kestrava::UI::Corner
