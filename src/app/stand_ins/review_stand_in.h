#pragma once

#include "app/stand_ins/event_journal.h"
#include "app/stand_ins/stand_in_dialogs.h"
#include "shell/review_prompt.h"

namespace Kestrava::App {

/// In place of a store's review prompt: shows its confirmation dialog once the player is free for it, as a store
/// chooses its own moment, and notes the answer in the journal.
class ReviewStandIn final : public Core::IReviewPrompt {
public:
    ReviewStandIn(StandInDialogs& dialogs, EventJournal& journal) : _dialogs(dialogs), _journal(journal) {}

    void Ask(const Core::ReviewConfirmation& confirmation) override;

private:
    StandInDialogs& _dialogs;
    EventJournal& _journal;
};

} // namespace Kestrava::App
