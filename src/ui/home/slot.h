#pragma once

#include "base/errors.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// Adds a document to one of the home screen's empty elements, and answers that element. Throws when either is missing.
inline Element FillSlot(const Element& root, std::string_view slotName, std::string_view document) {
    const Element slot = root.Get(slotName);
    if (!slot.AddDocument(document))
        throw InvalidOperationError("The document " + std::string(document) + " is missing.");
    return slot;
}

} // namespace Kestrava::UI::Home
