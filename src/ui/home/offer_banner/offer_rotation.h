#pragma once

#include <string>
#include <vector>

namespace Kestrava::UI::Home {

/// Decides what the offer banner shows: single offers take turns, with the row of icons between each two.
class OfferRotation {
public:
    /// What is on offer at one moment, as SKUs in the order of their turns.
    struct Offers {
        std::vector<std::string> singles;
        std::vector<std::string> icons;
    };

    /// A new fighter pack takes over at once; any other change to the single offers starts the rotation anew.
    void SetOffers(Offers offers);
    /// Answers whether the turn has passed.
    bool Advance(float seconds);

    bool IsActive() const { return !_offers.singles.empty(); }
    bool IsShowingIcons() const { return _showingIcons; }
    /// Empty while the icons show, or nothing does.
    const std::string& CurrentSku() const { return _currentSku; }
    const std::vector<std::string>& IconSkus() const { return _offers.icons; }

private:
    void Restart();
    void ShowSingle(std::string sku);
    void ShowNextSingle();
    bool IsShownStillOnOffer() const;

    Offers _offers;
    bool _showingIcons = false;
    std::string _currentSku;
    std::string _lastSingleSku;
    float _remainingSeconds = 0;
};

} // namespace Kestrava::UI::Home
