/*
 * Cuts a text with tags into spans of one font and colour each. The scan tries a tag at each `<`;
 * a known one opens a new span with a changed copy of the last style, and all else is appended to
 * the current span. No stack of styles is kept: `/b`, `/i` and `/line-height` go straight back to
 * the base font, however deep the tags were nested. Upper or lower case is applied last, so it
 * cannot alter a tag.
 */
#include "platform/ui/text/markup.h"

#include "base/unicode.h"
#include "platform/ui/style/values.h"
#include "platform/ui/text/font.h"

namespace Kestrava::Engine::Ui {
namespace {

constexpr float BoldWeight = 800.0f;

/// Answers whether it was a known tag.
bool ApplyTag(std::string_view tag, const FontStyle& base, TextSpan& style) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
    if (tag == "b" || tag == "/b") {
        // A base font that is heavier than bold keeps its weight.
        style.font.weight = tag == "b" ? std::max(base.weight, BoldWeight) : base.weight;
    } else if (tag == "i" || tag == "/i") {
        style.font.isItalic = tag == "i" || base.isItalic;
    } else if (tag == "/color" || (name == "color" && Color::Parse(value))) {
        style.color = Color::Parse(value);
    } else if (tag == "/line-height") {
        style.font.lineHeight = base.lineHeight;
    } else if (const auto percent = TryNumber(value, "%"); percent && name == "line-height") {
        // The percentage is of the base height, so nested tags do not multiply: 150% of 20 is 30
        // at any depth.
        style.font.lineHeight = LineHeightOf(base) * *percent / 100.0f;
    } else {
        return false;
    }
    return true;
}

std::vector<TextSpan> SplitAtTags(std::string_view text, const FontStyle& font) {
    std::vector<TextSpan> spans{{"", font, {}}};
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        TextSpan next{"", spans.back().font, spans.back().color};
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), font, next)) {
            spans.push_back(std::move(next));
            text.remove_prefix(close + 1);
        } else {
            // Taking single bytes does not harm UTF-8, since `<` cannot occur inside a longer
            // sequence and the bytes stay in order.
            spans.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    return spans;
}

} // namespace

std::vector<TextSpan> ReadSpans(std::string_view text, const FontStyle& font, bool isRich) {
    std::vector<TextSpan> spans =
        isRich ? SplitAtTags(text, font) : std::vector<TextSpan>{{std::string(text), font, {}}};
    if (font.transform != TextTransform::None) {
        for (TextSpan& span : spans) {
            span.text = font.transform == TextTransform::Uppercase ? ToUpper(span.text) : ToLower(span.text);
        }
    }
    return spans;
}

float LineHeightOf(const FontStyle& font) {
    return font.lineHeight.IsAuto() ? font.size * (FontAscent + FontDescent) : Resolve(font.lineHeight, font.size);
}

} // namespace Kestrava::Engine::Ui
