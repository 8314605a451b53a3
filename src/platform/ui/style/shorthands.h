#pragma once

#include "platform/ui/style/css_text.h"

namespace Kestrava::Engine::Ui {

/// A property that stands for several.
struct Shorthand {
    Words longhands;
    /// Cuts a value into one text for each longhand; when it answers fewer, they repeat in turn.
    Words (*split)(std::string_view value);
};

/// Null for any other name.
const Shorthand* FindShorthand(std::string_view name);

} // namespace Kestrava::Engine::Ui
