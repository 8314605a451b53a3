/*
 * Builds elements from XML documents and adds them to an existing element. `ParseDocument` loads
 * the text and has `Build` walk it depth first: an element is created from its tag, then given its
 * attributes, then its children. A running offset notes the node last begun, and a `FormatError`
 * met on the way is thrown again with the file name and the line of that offset. `AddDocument`
 * finds the document by name and adds its elements only once all of it has been parsed.
 */
#include "platform/ui/tree/document.h"

#include "base/assets.h"
#include "base/errors.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/style/css_text.h"
#include "platform/ui/style/values.h"
#include "platform/ui/text_field.h"
#include "platform/ui/tree/node.h"

#include <pugixml.hpp>

namespace Kestrava::Engine {
namespace Ui {
namespace {

ScrollView::Axis ParseAxis(std::string_view text) {
    if (text != "x" && text != "y" && text != "both") {
        FailExpecting("x, y or both", text);
    }
    return text == "x"   ? ScrollView::Axis::Horizontal
           : text == "y" ? ScrollView::Axis::Vertical
                         : ScrollView::Axis::Both;
}

Element CreateElement(const pugi::xml_node& source) {
    const std::optional<Tag> tag = TagNamed(source.name());
    if (!tag) {
        FailExpecting("div, label, scroll or field", source.name());
    }
    // The axis is needed at creation, so it is read here, and a scroll without one gets `y`.
    return tag == Tag::Scroll ? ScrollView::Create(ParseAxis(source.attribute("axis").as_string("y")))
                              : Element(std::make_shared<Node>(*tag));
}

// A known name on the wrong tag fails its condition and falls through to the error at the end, as
// an unknown name does. Only `axis` on a scroll is passed over, since `CreateElement` has used it
// already.
void ApplyAttribute(const Element& element, std::string_view name, std::string_view value) {
    const Node& node = *element.Live();
    if (name == "name") {
        element.SetName(value);
    } else if (name == "class") {
        element.AddClass(value);
    } else if (name == "style") {
        element.Style(value);
    } else if (name == "text" && node.text) {
        element.SetText(value);
    } else if (name == "rich" && node.tag == Tag::Label) {
        element.SetRichText(value == "true");
    } else if (name == "max-length" && node.tag == Tag::Field) {
        TextField(element).SetMaxLength(static_cast<int>(ParseNumber(value)));
    } else if (name != "axis" || node.tag != Tag::Scroll) {
        FailExpecting("an attribute of this tag", name);
    }
}

/// `offset` follows the reading, so that it tells where an error was met.
Element Build(const pugi::xml_node& source, std::ptrdiff_t& offset) {
    // Set before the tag is looked up, so that an unknown tag is reported on its own line. After a
    // child returns, the offset stays at the last element built within it.
    offset = source.offset_debug();
    const Element element = CreateElement(source);
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        ApplyAttribute(element, attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : source.children()) {
        if (child.type() == pugi::node_element) {
            element.Add(Build(child, offset));
        } else if (element.Live()->text) {
            element.SetText(Trim(child.value()));
        } else {
            FailExpecting("text only in a label", Trim(child.value()));
        }
    }
    return element;
}

} // namespace

std::vector<Element> ParseDocument(std::string_view xml, std::string_view fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    // If the loading itself fails, this already points to where it stopped.
    std::ptrdiff_t offset = parsed.offset;
    try {
        if (!parsed) {
            throw FormatError(parsed.description());
        }
        if (!document.child("ui")) {
            FailExpecting("<ui>", document.document_element().name());
        }
        std::vector<Element> elements;
        for (const pugi::xml_node& child : document.child("ui").children()) {
            elements.push_back(Build(child, offset));
        }
        return elements;
    } catch (const FormatError& error) {
        const int line = LineAt(xml, static_cast<std::size_t>(offset));
        throw FormatError(std::string(fileName) + ":" + std::to_string(line) + ": " + error.what());
    }
}

} // namespace Ui

bool Element::AddDocument(std::string_view name) const {
    // Listed once, on the first call, and kept from then on.
    static const std::vector<std::string> Documents = ListAssets("ui", ".xml");
    // The slash makes the whole file name count: `menu` finds `ui/menu.xml` but not
    // `ui/mainmenu.xml`.
    const std::string ending = "/" + std::string(name) + ".xml";
    const auto path = std::ranges::find_if(Documents, [&](const std::string& each) { return each.ends_with(ending); });
    if (path == Documents.end() || !*this) {
        return false;
    }
    for (const Element& element : Ui::ParseDocument(ReadAsset(*path), *path)) {
        Add(element);
    }
    return true;
}

} // namespace Kestrava::Engine
