/*
 * Builds a complete offscreen screen from a style sheet, a markup document and a few parts added
 * in code. Constructing a Gallery loads the sheet, hangs the parsed document under a fresh root,
 * fills its list with cards, gives one element a painter, focuses the field and steps the host
 * once. Tests then find elements by the names and classes written here, so renaming or reordering
 * them changes what those tests touch.
 */
#pragma once

#include "platform/host/offscreen_host.h"
#include "platform/ui/tree/document.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_system.h"

namespace Kestrava::Engine {

// The button colours are custom properties, so g-green recolours the gradient and the lip by
// setting three of them. The g-dark rule must stay below the g-band rule: both match the dark band
// with equal weight, and the later background wins. The drawing test that shows the gallery
// expects the band's #eef2f7 at pixel (2, 2), inside the first band's padding.
inline constexpr std::string_view GallerySheet = R"css(
:root { --g-ink: #1b2740; --g-top: #5592ff; --g-bottom: #2f6fed; --g-lip: #1e4fbf; color: var(--g-ink); }
#gallery { flex: 1; font-weight: 600; font-size: 12px; }
#gallery .g-band { padding: 8px 10px; gap: 8px; background: #eef2f7; }
.g-row { flex-direction: row; align-items: center; gap: 8px; }
.g-icon { width: 24px; height: 24px; background-image: url(ui/icons/money.svg); }
.g-card { flex: 1; padding: 8px; gap: 6px; border-radius: 14px; background: white;
          box-shadow: 0 2px 0 #d3dbe5, 0 3px 8px rgba(27, 39, 64, 0.08); }
.g-button { flex-direction: row; align-items: center; justify-content: space-between; height: 32px; padding: 0 10px;
            border-radius: 10px; border-top: 1px solid #ffffff66; color: white; font-weight: 800; text-shadow: 0 1px #0003;
            background: linear-gradient(var(--g-top), var(--g-bottom)); box-shadow: 0 3px 0 var(--g-lip);
            transition: translate 80ms ease-out; }
.g-button:active { translate: 0 3px; box-shadow: none; }
.g-button.g-green { --g-top: #2dc463; --g-bottom: #16a34a; --g-lip: #0e7a36; }
.g-dot { position: absolute; right: -4px; top: -4px; width: 13px; height: 13px; border-radius: 50%;
         border: 2px solid white; background: #ef4444; }
.g-title { font-size: 26px; font-weight: 900; font-style: italic; text-transform: uppercase; color: white; }
.g-banner { height: 86px; padding: 0 14px; justify-content: center; border-radius: 14px; overflow: hidden;
            background: repeating-conic-gradient(at 80% 50%, #fff3 0 12deg, transparent 12deg 24deg),
                        radial-gradient(circle at 80% 50%, #ffb02e, #e5342b 70%); }
.g-swatch { width: 46px; height: 46px; border-radius: 10px; background: white; }
#gallery .g-dark { background: linear-gradient(#0d1521, #22314a 40%, #0d1521); color: white; }
#gallery field { flex: 1; height: 32px; padding: 0 10px; border: 2px solid #cbd4e0; border-radius: 10px; background: white; }
#gallery field:focus { border-color: var(--g-bottom); }
.g-strip > div { width: 110px; height: 54px; border-radius: 12px; background: linear-gradient(135deg, #a35cff, #4a1d96); }
.g-strip > :first-child { background: #f5b01e url(ui/icons/trophy.svg); }
)css";

// The raw string needs its xml delimiter, because the styles contain a closing bracket followed by
// a quote, as after gift.svg, which would end a plain one. In the rich label the tags are written
// with &lt; so that the XML parser hands them on as text instead of reading them as elements.
// Neither the gallery nor its hole has a background, so whatever lies behind shows through there.
// The list holds only its first two rows here; the constructor appends the cards.
inline constexpr std::string_view GalleryDocument = R"xml(<ui><div name="gallery">
<div class="g-band">
  <div class="g-banner">
    <div class="g-icon" style="position: absolute; right: 20px; bottom: -22px; width: 100px; height: 100px; rotate: -12deg; background-image: url(ui/icons/gift.svg)"/>
    <label class="g-title" style="text-shadow: 0 2px 4px #0008">Starter pack</label>
    <label name="counter" style="color: white; font-variant-numeric: tabular-nums">Ends in 21:46:08</label>
  </div>
  <div class="g-row">
    <div class="g-swatch" style="border: 3px solid; border-color: #ef4444 #16a34a #2f6fed #f5b01e"/>
    <div class="g-swatch" style="border-radius: 23px 4px; box-shadow: inset 0 3px 6px #0006"/>
    <div class="g-swatch" style="box-shadow: 0 0 10px 2px #f5b01e; background: #f5b01e33"/>
    <div class="g-swatch" style="background: url(ui/icons/trophy.svg), linear-gradient(to right, #cfe, #9cf); background-size: 150%; background-position: top"/>
    <div class="g-swatch" style="rotate: 20deg; scale: 0.8; background: #22314a"><label style="flex: 1; color: white; text-align: center">KO</label></div>
    <div name="faded" class="g-swatch" style="opacity: 0.5; background: #2f6fed"><div class="g-icon"/><div class="g-dot"/></div>
    <div name="painted" style="width: 40px; height: 40px; color: #e5342b"/>
  </div>
</div>
<div class="g-band g-dark">
  <div class="g-row" style="align-items: baseline">
    <label class="g-title" style="color: #ffd95a; text-outline: 1.5px #7a3b00">68%</label>
    <label style="font-size: 9px; letter-spacing: 0.15em; text-transform: uppercase">Шанс победы</label>
    <label style="font-size: 16px">⏳ 🔒 👑 +5 💎 ✓ ★ →</label>
  </div>
  <label rich="true" style="font-weight: 400">Съешь ещё этих &lt;b>мягких французских&lt;/b> булок, да &lt;color=#2dc463>выпей же&lt;/color> чаю, &lt;i>and wrap&lt;/i> to the next line.</label>
  <div class="g-row">
    <label style="flex: 1; white-space: nowrap; text-overflow: ellipsis">A name that is far too long for its place</label>
    <label style="flex: 1; max-lines: 2; text-align: right">Two lines at the most, set to the right, and then the rest is cut away</label>
  </div>
</div>
<div name="hole" style="height: 150px"><div name="bar" style="margin: 10px; width: 40%; height: 12px; border-radius: 6px; background: #2dc463aa"/></div>
<scroll name="list" class="g-band" style="flex: 1">
  <div class="g-row"><field name="field" text="Alex Rook"/><div class="g-icon" style="image-tint: #88f8"/></div>
  <scroll axis="x" class="g-strip" style="gap: 8px; flex-shrink: 0"><div/><div/><div/><div/></scroll>
</scroll>
</div></ui>)xml";

/// A screen that uses every feature of the toolkit, about as busy as the game's.
struct Gallery {
    // Must stay the first member: ui and root are initialised from its scene, and members are
    // destroyed in reverse order, so the host goes last.
    OffscreenHost host;
    UiContext& ui = host.GetScene().System<UiSystem>().Context();
    Element root = host.GetScene().CreateObject("Gallery").AddComponent<UiDocument>().Root();

    explicit Gallery(PixelSize size = {540, 1170}) : host(size) {
        ui.AddSheet(GallerySheet, "gallery.css");
        // The document has a single element inside its ui tag, so the first parsed element is the
        // whole gallery.
        root.Add(Ui::ParseDocument(GalleryDocument, "gallery.xml").front());
        // Six rows of two make twelve cards. In document order, card 0 is the first row's blue one
        // and card 1 its green one, which is how tests pick them by index.
        for (int row = 0; row < 6; ++row) {
            root.Get("list").Add(Div("g-row", {Card("Striking", "g-button"), Card("Борьба", "g-button g-green")}));
        }
        // Fills the sliver between the corner (0, 40) and a curve that bends towards it, passing
        // through about (11.8, 28.3) halfway. The points span the element's 40 by 40 style size
        // and don't follow it if that changes. The colour comes from the element's own color,
        // #e5342b.
        root.Get("painted").SetPainter([](Painter& painter) {
            painter.MoveTo({0, 0})
                .CurveTo({0, 22}, {18, 40}, {40, 40})
                .LineTo({0, 40})
                .Close()
                .Fill(painter.TextColor());
        });
        // Focus brings the field:focus border colour into the picture.
        TextField(root.Get("field")).Focus();
        host.Step();
    }

    // The order of children matters to tests: Child(1) is the button and its Child(1) the price,
    // which they replace to change something deep within a card. The dot is positioned absolutely,
    // so it takes no part in spacing the two labels.
    static Element Card(std::string_view name, std::string_view buttonClasses) {
        return Div("g-card", {Div("g-row", {Div("g-icon"), Label(name).Style("font-size: 14px; font-weight: 800")}),
                              Div(buttonClasses, {Label("Upgrade"), Label("12.4K"), Div("g-dot")})});
    }
};

} // namespace Kestrava::Engine
