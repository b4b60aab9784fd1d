/*
 * Wraps pugixml in a document that owns the parsed tree and light elements that point into it.
 * Parsing fills the document or logs where it failed, and the root is then the way into the
 * elements. An empty element stands for "not there": its queries return empty results, so lookups
 * can be chained without a check at each step.
 */
#include "engine/Xml.h"

#include "engine/Log.h"

namespace engine {
namespace {
// Walks depth first, so text comes out in document order; comments and processing instructions add
// nothing.
void appendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            appendText(c, out);
    }
}
}  // namespace

std::string XmlElement::name() const { return *this ? node_.name() : std::string(); }

XmlElement XmlElement::Child(std::string_view name) const {
    // Asking an empty element yields another empty one, which keeps a chain of lookups going after
    // a miss.
    if (!*this) return {};
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name()) return XmlElement(c);
    return {};
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> out;
    if (!*this) return out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.emplace_back(c);
    return out;
}

std::string XmlElement::InnerText() const {
    std::string out;
    if (*this) appendText(node_, out);
    return out;
}

bool XmlDocument::Parse(std::string_view text, std::string_view sourceName) {
    // Drops the previous tree, so elements taken from it must not be used after this call.
    doc_.reset();
    const pugi::xml_parse_result r = doc_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    ok_ = static_cast<bool>(r) && doc_.document_element();
    if (ok_) return true;
    // Line and column of the failure, counting characters of UTF-8 text.
    const size_t offset = r ? text.size() : std::min(static_cast<size_t>(r.offset), text.size());
    int line = 1, column = 1;
    for (size_t i = 0; i < offset; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == '\n') {
            ++line;
            column = 1;
        } else if ((ch & 0xC0) != 0x80) {
            // Continuation bytes are not counted: a failure at byte offset 3, right after one
            // three-byte character, is reported as column 2.
            ++column;
        }
    }
    const std::string why = r ? "没有根元素" : r.description();
    Log::Error("XML解析失败: " + std::string(sourceName) + " 第" + std::to_string(line) + "行第" +
               std::to_string(column) + "列 (" + why + ")");
    // Discards whatever was parsed before the failure; with ok_ false, Root returns an empty
    // element.
    doc_.reset();
    return false;
}

XmlElement XmlDocument::Root() const { return ok_ ? XmlElement(doc_.document_element()) : XmlElement(); }

}  // namespace engine
