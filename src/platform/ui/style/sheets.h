#pragma once

#include "platform/ui/style/declarations.h"
#include "platform/ui/style/selector.h"

#include <deque>
#include <unordered_map>

namespace Kestrava::Engine::Ui {

/// The rules of all sheets, indexed by a class or the name that their subject must have.
class Sheets {
public:
    /// Throws FormatError with file and line.
    void Add(std::string_view css, std::string_view fileName);
    /// The declarations of the rules that match, weakest first.
    std::vector<const Declarations*> Match(const Node& node) const;

private:
    struct Rule {
        Selector selector;
        const Declarations* declarations;
        std::pair<int, std::size_t> rank; ///< Specificity, then order of appearance.
    };
    using Rules = std::vector<Rule>;

    void AddRule(Selector selector, const Declarations& declarations);

    std::deque<Declarations> _blocks;
    std::unordered_map<std::string, Rules> _byClass;
    std::unordered_map<std::string, Rules> _byName;
    Rules _others;
};

} // namespace Kestrava::Engine::Ui
