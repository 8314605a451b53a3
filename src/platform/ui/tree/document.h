#pragma once

#include "platform/ui/element.h"

namespace Kestrava::Engine::Ui {

/// Builds the top elements of a document, on no panel. Throws FormatError with file and line.
std::vector<Element> ParseDocument(std::string_view xml, std::string_view fileName);

} // namespace Kestrava::Engine::Ui
