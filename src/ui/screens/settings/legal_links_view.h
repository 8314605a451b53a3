#pragma once

#include "meta/ads/ads_legal_links_config.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Settings {

/// The buttons that lead to the legal pages. One without an address is hidden, and so is a block without any.
class LegalLinksView {
public:
    using Opener = std::function<void(std::string_view address)>;

    LegalLinksView(Element block, const Services::AdsLegalLinksConfig& links, const Opener& open);

    void RefreshTexts() const;

private:
    void WireButton(std::string_view name, const std::string& address, const Opener& open) const;

    Element _block;
};

} // namespace Kestrava::UI::Settings
