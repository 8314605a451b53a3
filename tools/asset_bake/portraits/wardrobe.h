#pragma once

#include "person.h"

#include <pugixml.hpp>

#include <map>

namespace Kestrava::PortraitBake {

/// All parts and colours that portraits are made of; assets/portraits/README.md gives their format.
/// Anything broken or unknown is a FormatError.
class Wardrobe {
public:
    Wardrobe();

    /// The person as an SVG document that shows `viewBox` of the portrait grid.
    std::string Draw(const Person& person, std::string_view viewBox) const;

private:
    pugi::xml_node Load(const std::string& asset);
    void Collect(std::string_view partId, const Person& person, std::vector<pugi::xml_node>& pieces) const;
    std::string Colour(std::string svg, const Person& person) const;

    pugi::xml_document _files;
    pugi::xml_node _palette;
    std::multimap<std::string_view, pugi::xml_node> _parts;
};

} // namespace Kestrava::PortraitBake
