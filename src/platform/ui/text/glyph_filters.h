#pragma once

#include "platform/ui/text/font.h"

namespace Kestrava::Engine::Ui {

/// Each new pixel is the mean of those that it covers.
GlyphBitmap Resized(const GlyphBitmap& source, float scale);
/// Its shape in white, blurred as by a shadow of that blur radius in pixels.
GlyphBitmap Silhouette(const GlyphBitmap& source, float blur);

} // namespace Kestrava::Engine::Ui
