#pragma once

#include <string>

namespace Kestrava::Core {

/// The dialog that asks the player before the store's own review form opens.
struct ReviewConfirmation {
    std::string title;
    std::string description;
    std::string okButton;
    std::string cancelButton;
    std::string remindLaterButton;
};

/// The store's prompt for a review. It may throw.
class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    virtual void Ask(const ReviewConfirmation& confirmation) = 0;
};

} // namespace Kestrava::Core
