/*
 * Turns a review request into a waiting dialog with three answers, each of which writes its own
 * event to the journal.
 */
#include "app/stand_ins/review_stand_in.h"

namespace Kestrava::App {

void ReviewStandIn::Ask(const Core::ReviewConfirmation& confirmation) {
    const auto choice = [this](const std::string& answer, const std::string& text) {
        // Captures the answer by copy, because the click comes after Ask has returned.
        return StandInDialogs::Choice{"review-" + answer, text, [=, this] { _journal.Record("review", answer); }};
    };
    _dialogs.OpenWhenFree({
        .icon = "trophy",
        .title = confirmation.title,
        .body = confirmation.description,
        .choices = {choice("ok", confirmation.okButton), choice("later", confirmation.remindLaterButton),
                    choice("cancel", confirmation.cancelButton)},
    });
}

} // namespace Kestrava::App
