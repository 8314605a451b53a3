/*
 * Reads style sheets into rules and finds the declarations that apply to a node. Add walks the
 * text block by block, with Place following along so that faults can name a file and line. Each
 * selector of a block becomes a rule pointing to the block's shared Declarations, filed by what
 * its last compound demands. Match looks only into the files that could fit the node and answers
 * from the weakest rule to the strongest, so that applying them in order lets the strongest win.
 */
#include "platform/ui/style/sheets.h"

#include "base/errors.h"
#include "platform/ui/style/css_text.h"
#include "platform/ui/tree/node.h"

#include <algorithm>

namespace Kestrava::Engine::Ui {
namespace {

/// Blanks comments out, keeping every line where it was.
std::string WithoutComments(std::string_view css) {
    std::string text(css);
    for (std::size_t at = text.find("/*"); at != std::string::npos; at = text.find("/*", at)) {
        const std::size_t close = text.find("*/", at + 2);
        for (const std::size_t end = close == std::string::npos ? text.size() : close + 2; at < end; ++at) {
            text[at] = text[at] == '\n' ? '\n' : ' ';
        }
    }
    return text;
}

/// Knows where in its file the reading of a sheet has got to.
class Place {
public:
    Place(std::string_view fileName, const char* start) : _fileName(fileName), _at(start) {}

    /// Moves forward to a piece of the sheet's text, and answers it.
    std::string_view Reach(std::string_view piece) {
        // Counts from the last piece onwards, so pieces must be views into the same text and must
        // be reached in order; an earlier one would make the range invalid.
        _line += static_cast<int>(std::count(_at, piece.data(), '\n'));
        _at = piece.data();
        return piece;
    }
    std::string Text() const { return std::string(_fileName) + ":" + std::to_string(_line); }

private:
    std::string_view _fileName;
    const char* _at;
    int _line = 1;
};

} // namespace

void Sheets::Add(std::string_view css, std::string_view fileName) {
    const std::string text = WithoutComments(css);
    Place place(fileName, text.data());
    try {
        for (std::string_view rest = Trim(text); !rest.empty();) {
            const std::size_t open = place.Reach(rest).find('{');
            const std::size_t close = rest.find('}');
            // Without a '{', open is npos and close < open holds. The last test rejects nesting:
            // in ".a { .b { } }" a second '{' comes before the first '}'.
            if (close == std::string_view::npos || close < open || rest.find('{', open + 1) < close) {
                FailExpecting("selector { declarations }", rest.substr(0, rest.find('\n')));
            }
            // The rules keep the address of this block, so _blocks must not move its elements as
            // it grows.
            Declarations& declarations = _blocks.emplace_back();
            for (const std::string_view selector : SplitOutsideBrackets(rest.substr(0, open), ',')) {
                AddRule(Selector(place.Reach(selector)), declarations);
            }
            for (const std::string_view declaration :
                 SplitOutsideBrackets(rest.substr(open + 1, close - open - 1), ';')) {
                // Must precede Parse, so that both the origin and a thrown error carry this
                // declaration's line.
                place.Reach(declaration);
                declarations.Parse(declaration, place.Text());
            }
            rest = Trim(rest.substr(close + 1));
        }
    } catch (const FormatError& error) {
        throw FormatError(place.Text() + ": " + error.what());
    }
}

void Sheets::AddRule(Selector selector, const Declarations& declarations) {
    const Compound& subject = selector.Subject();
    // Each rule is filed in one place only, so a lookup by name, by class and in _others does not
    // find it twice through different indexes.
    Rules& rules = !subject.name.empty()      ? _byName[subject.name]
                   : !subject.classes.empty() ? _byClass[subject.classes.front()]
                                              : _others;
    // Worked out before the selector is moved from, as is `subject`, which refers into it.
    const int specificity = selector.Specificity();
    // The block is already in _blocks, so its size serves as a serial number: at equal specificity
    // the later block ranks higher.
    rules.push_back({std::move(selector), &declarations, {specificity, _blocks.size()}});
}

std::vector<const Declarations*> Sheets::Match(const Node& node) const {
    std::vector<const Rule*> matched;
    const auto collect = [&](const Rules& rules) {
        for (const Rule& rule : rules) {
            if (rule.selector.Matches(node)) {
                matched.push_back(&rule);
            }
        }
    };
    const auto collectIndexed = [&](const auto& index, const std::string& key) {
        if (const auto found = index.find(key); found != index.end()) {
            collect(found->second);
        }
    };
    collect(_others);
    collectIndexed(_byName, node.name);
    for (const std::string& name : node.classes) {
        collectIndexed(_byClass, name);
    }
    // The sort is not stable, but equal ranks mean selectors of the same block, which share their
    // declarations, so their order does not matter.
    std::ranges::sort(matched, {}, &Rule::rank);

    std::vector<const Declarations*> declarations(matched.size());
    std::ranges::transform(matched, declarations.begin(), &Rule::declarations);
    return declarations;
}

} // namespace Kestrava::Engine::Ui
