/*
 * Stacks a portrait from pieces of SVG kept in XML files. The constructor loads the palette and
 * indexes the pieces by id. Draw collects the pieces for a person's parts, sorts them by layer,
 * writes them out as text and fills in the colours last. Palette and index hold handles into
 * _files, so that document has to live as long as they do.
 */
#include "wardrobe.h"

#include "base/assets.h"
#include "base/errors.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace Kestrava::PortraitBake {
namespace {

/// Bottom to top. The first is for elements that only bring in other parts.
constexpr std::array<std::string_view, 14> Layers{"",      "back", "torso", "neck", "collar", "ears",    "head",
                                                  "beard", "face", "mouth", "hair", "hat",    "glasses", "front"};

// The sort key: "neck" gives 3. A missing attribute reads as an empty string, which matches the
// first entry and gives 0.
std::ptrdiff_t Depth(pugi::xml_node piece) {
    const std::string layer = piece.attribute("layer").value();
    const auto found = std::ranges::find(Layers, layer);
    if (found == Layers.end())
        throw FormatError("unknown layer '" + layer + "'");
    return found - Layers.begin();
}

// One match among the listed parts is enough. The person's own list counts, not what other pieces
// bring in through "uses".
bool Fits(pugi::xml_node piece, const Person& person) {
    const std::vector<std::string_view> wanted = SplitWords(piece.attribute("with").value());
    return wanted.empty() || std::ranges::any_of(wanted, [&](std::string_view part) { return person.Has(part); });
}

void WriteShapes(pugi::xml_node parent, std::ostream& svg) {
    for (const pugi::xml_node shape : parent.children()) {
        if (std::string_view(shape.name()) != "mirror") {
            shape.print(svg, "");
            continue;
        }
        // The content is written as it stands and then flipped by x -> 100 - x, so a shape at x =
        // 30 appears again at x = 70. The recursion lets mirrors be nested.
        WriteShapes(shape, svg);
        svg << "<g transform=\"translate(100 0) scale(-1 1)\">\n";
        WriteShapes(shape, svg);
        svg << "</g>\n";
    }
}

} // namespace

// Load already writes to _files here, so _files must stay declared ahead of _palette. Several
// pieces may share an id, which lets one part put shapes on different layers.
Wardrobe::Wardrobe() : _palette(Load("portraits/palette.xml")) {
    for (const std::string& asset : ListAssets("portraits/parts", ".xml"))
        for (const pugi::xml_node piece : Load(asset).children("part"))
            _parts.emplace(piece.attribute("id").value(), piece);
}

std::string Wardrobe::Draw(const Person& person, std::string_view viewBox) const {
    std::vector<pugi::xml_node> pieces;
    for (const std::string& part : person.parts)
        Collect(part, person, pieces);
    // Stable, so that pieces on the same layer keep the order in which Collect found them.
    std::ranges::stable_sort(pieces, {}, Depth);

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << viewBox << "\">\n"
        << "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const pugi::xml_node piece : pieces)
        WriteShapes(piece, svg);
    svg << "</g>\n</svg>\n";
    return Colour(svg.str(), person);
}

pugi::xml_node Wardrobe::Load(const std::string& asset) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(ReadAsset(asset).c_str()); !result)
        throw FormatError(asset + ": " + result.description());
    // The parsed document ends with this call; the copy in _files keeps the returned node valid.
    return _files.append_copy(document.document_element());
}

void Wardrobe::Collect(std::string_view partId, const Person& person, std::vector<pugi::xml_node>& pieces) const {
    const auto [first, last] = _parts.equal_range(partId);
    // An id without pieces is an error, but a known part whose pieces all fail Fits just adds
    // nothing.
    if (first == last)
        throw FormatError(person.name + ": unknown part '" + std::string(partId) + "'");
    for (auto entry = first; entry != last; ++entry) {
        const pugi::xml_node piece = entry->second;
        if (!Fits(piece, person))
            continue;
        // Used parts go in first, so on a shared layer they lie beneath this piece. A piece that
        // does not fit brings in nothing either.
        for (const std::string_view used : SplitWords(piece.attribute("uses").value()))
            Collect(used, person, pieces);
        pieces.push_back(piece);
    }
}

std::string Wardrobe::Colour(std::string svg, const Person& person) const {
    // If "skin" is filled by "tan", each attribute of the palette's "tan" entry replaces
    // "{skin.<attribute>}". An unknown swatch has no attributes, so its placeholders survive until
    // the check below.
    for (const auto& [role, swatch] : person.swatches)
        for (const pugi::xml_attribute tone : _palette.find_child_by_attribute("name", swatch.c_str()).attributes())
            svg = ReplaceAll(svg, "{" + role + "." + tone.name() + "}", tone.value());
    // Without a closing brace, npos + 1 wraps to 0 and the length becomes huge, so the message
    // quotes the rest of the text.
    if (const std::size_t at = svg.find('{'); at != svg.npos)
        throw FormatError(person.name + ": no colour for " + svg.substr(at, svg.find('}', at) + 1 - at));
    return svg;
}

} // namespace Kestrava::PortraitBake
