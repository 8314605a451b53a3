/*
 * Converts pairs of body sizes between command-line text and enumeration values. Choice rewrites a
 * typed name as the number of its position, which CLI11 then parses into the enumeration, and
 * NameOf goes the other way through the same table.
 */
#include "fighter_lab/arguments.h"

#include "base/text.h"

#include <CLI/CLI.hpp>

namespace Kestrava::Lab {
namespace {

using Core::FighterSize;
using Varkos::Fighter::SparringSizes;

// Positions must equal the values of FighterSize, since the table serves both to print a size and
// to parse one.
constexpr std::string_view SizeNames[]{"Normal", "Small", "Large", "Brute"};

std::string NameOf(FighterSize size) {
    return std::string{SizeNames[static_cast<std::size_t>(size)]};
}

} // namespace

CLI::Validator Choice(std::span<const std::string_view> names) {
    const std::vector<std::string> choices(names.begin(), names.end());
    // The names are captured by copy, because the validator is used after the caller's span may be
    // gone.
    const auto toIndex = [choices](std::string& text) {
        const auto found = std::find_if(choices.begin(), choices.end(),
                                        [&](const auto& choice) { return EqualsIgnoringCase(choice, text); });
        if (found == choices.end()) {
            return "'" + text + "' is not one of " + Join(choices, ", ");
        }
        // For the size names, "small" becomes "1". An empty return tells CLI11 that the text was
        // accepted.
        text = std::to_string(found - choices.begin());
        return std::string{};
    };
    return {toIndex, Join(choices, "|")};
}

void AddSizesOption(CLI::App& command, SparringSizes& sizes) {
    using Pair = std::pair<FighterSize, FighterSize>;
    // Writes through a reference when the command line is parsed, so sizes must still exist then.
    const auto store = [&sizes](const Pair& pair) { sizes = {pair.first, pair.second}; };
    command.add_option_function<Pair>("--sizes", store, "Body sizes of the left and the right fighter")
        ->type_name("A,B")
        ->delimiter(',')
        ->transform(Choice(SizeNames));
}

std::string NameOf(const SparringSizes& sizes) {
    return NameOf(sizes.left) + "," + NameOf(sizes.right);
}

} // namespace Kestrava::Lab
