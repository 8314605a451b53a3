#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI {

/// A tab that only announces what will be there one day.
class ComingSoonTab {
public:
    ComingSoonTab(const ComingSoonTab&) = delete;
    ComingSoonTab& operator=(const ComingSoonTab&) = delete;

    void OnShown() const;

protected:
    /// `topic` begins the names of the document's elements and the keys of their texts.
    ComingSoonTab(const Element& parent, std::string_view document, std::string topic);
    ~ComingSoonTab() { _screen.Destroy(); }

private:
    std::string _topic;
    Element _screen;
    Subscription _language;
};

} // namespace Kestrava::UI
