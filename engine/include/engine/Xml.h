#pragma once
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A thin view of an XML element; an empty view (false) stands for "no such element".
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return node_.type() == pugi::node_element; }
    std::string name() const;
    // First element child with that name; empty when there is none.
    XmlElement Child(std::string_view name) const;
    // Element children in document order.
    std::vector<XmlElement> Children() const;
    // All text below the element, concatenated in document order.
    std::string InnerText() const;
    pugi::xml_node node() const { return node_; }

private:
    pugi::xml_node node_;
};

class XmlDocument {
public:
    // Parses text; a parse error is logged with the source name, line and column and yields false.
    bool Parse(std::string_view text, std::string_view sourceName);
    // The document element; empty before a successful parse.
    XmlElement Root() const;

private:
    pugi::xml_document doc_;
    bool ok_ = false;
};

}  // namespace engine
