/*
 * Checks that a legal link without an address stays hidden, while one with an address passes
 * exactly that address to the opener.
 */
#include "support/ui_scene.h"
#include "ui/screens/settings/legal_links_view.h"

namespace Kestrava::UI::Settings {

using LegalLinks = UiScene;

TEST_F(LegalLinks, OnlyALinkWithAnAddressShowsAndOpensIt) {
    root.AddDocument("SettingsScreen");
    root.Get("settings-overlay").Show();
    std::vector<std::string> opened;
    // The first address belongs to the privacy policy and the second to the terms. A lone space
    // counts as no address.
    const LegalLinksView view(root.Get("legal-links"), {" ", "https://example.org/terms"},
                              [&](std::string_view address) { opened.emplace_back(address); });
    view.RefreshTexts();

    Hold(root.Get("terms-of-service-button"), 0.05);
    EXPECT_FALSE(root.Get("privacy-policy-button").IsShown());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
}

} // namespace Kestrava::UI::Settings
