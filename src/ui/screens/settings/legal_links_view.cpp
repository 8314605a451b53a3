/*
 * Wires two buttons to the addresses in the ads config and hands a tapped address to the opener
 * that the owner supplied.
 */
#include "ui/screens/settings/legal_links_view.h"

#include "base/text.h"
#include "core/loc.h"
#include "ui/kit/controls/pressable.h"

namespace Kestrava::UI::Settings {

namespace Loc = Kestrava::Settings::Loc;

LegalLinksView::LegalLinksView(Element block, const Services::AdsLegalLinksConfig& links, const Opener& open)
    : _block(std::move(block)) {
    WireButton("privacy-policy-button", links.privacyPolicyUrl, open);
    WireButton("terms-of-service-button", links.termsOfServiceUrl, open);
    // One address is enough to show the block.
    _block.SetDisplayed(!IsBlank(links.privacyPolicyUrl) || !IsBlank(links.termsOfServiceUrl));
}

void LegalLinksView::RefreshTexts() const {
    _block.Get("privacy-policy-button-label").SetText(Loc::T("privacy_policy"));
    _block.Get("terms-of-service-button-label").SetText(Loc::T("terms_of_service"));
}

void LegalLinksView::WireButton(std::string_view name, const std::string& address, const Opener& open) const {
    const Element button = DesignSystem::DesignSystemKit::MakePressable(_block.Get(name));
    // The opener and the address are copied into the handler, since the settings panel passes
    // temporaries that are gone by the time of a tap.
    button.SetDisplayed(!IsBlank(address)).OnClick([open, address] { open(Trim(address)); });
}

} // namespace Kestrava::UI::Settings
