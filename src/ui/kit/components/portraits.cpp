/*
 * Shows a portrait on a host element, either as the host's own background or, with a rarity, as a
 * face layer over the rarity's background.
 */
#include "ui/kit/components/portraits.h"

#include "ui/kit/components/portrait_atlas.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

Element AddFaceLayer(const Element& host) {
    const Element face = Div(PortraitFaceName).SetName(PortraitFaceName).SetPickable(false);
    return host.Add(face.Style("position: absolute; inset: 0"));
}

} // namespace

void SetPortrait(const Element& host, std::string_view portraitName, std::optional<Core::Rarity> rarity) {
    const Sprite portrait = PortraitAtlas::Get(portraitName);
    const Sprite background = portrait && rarity ? PortraitAtlas::RarityBackground(*rarity) : Sprite();
    if (const Sprite hostPicture = rarity ? background : portrait)
        host.SetBackgroundImage(hostPicture);
    else
        host.ClearStyle("background-image");

    const Element face = host.Find(PortraitFaceName);
    // The face layer is made on first need and reused afterwards. When it is not needed it is
    // hidden, so a reused host does not keep showing the previous face.
    if (background)
        (face ? face : AddFaceLayer(host)).SetBackgroundImage(portrait).Show();
    else
        face.Hide();
    // A label host falls back to the name as text, and loses that text once a picture is found.
    if (host.IsLabel())
        host.SetText(portrait ? "" : portraitName);
}

void SetCoveredPortrait(const Element& host, std::string_view portraitName, std::optional<Core::Rarity> rarity) {
    SetPortrait(host, portraitName, rarity);
    if (const Element face = host.Find(PortraitFaceName)) {
        host.Style("overflow: hidden");
        // The face reaches 4 units past each edge, and the host's hidden overflow cuts off the
        // excess.
        face.Style("inset: -4px; background-size: cover");
    }
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
