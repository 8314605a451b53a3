#pragma once

// All that a screen needs of the toolkit. docs/ui-toolkit.md lists its tags and properties.

#include "platform/ui/manipulator.h"
#include "platform/ui/painter.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_document.h"
