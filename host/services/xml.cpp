/*
 * Parses XML with pugixml and hands it out as `XmlNode` objects that search by element name and
 * collect text. Every node shares ownership of the document, so it stays usable after the node it
 * was found from is gone. A rejected document yields an empty root, on which searches return null.
 */
#include "host/services/xml.h"

#include <pugixml.hpp>

namespace selvane::standin::business {
namespace {

constexpr std::size_t largestDocument = std::size_t{16} * 1024 * 1024;

// Gathers text in document order at every depth: an element with the text x and then a child with
// the text y gives "xy".
struct TextCollector : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }

    std::string text;
};

auto isElement(const Text& name) {
    return
        [name = name.utf8()](pugi::xml_node node) { return node.type() == pugi::node_element && name == node.name(); };
}

class Element : public XmlNode {
public:
    Element(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
        : document_(std::move(document)), node_(node) {}

    // Searches the whole subtree, where `getChild` looks only at direct children.
    std::shared_ptr<XmlNode> findSingleNode(const Text& name) override {
        return wrap(node_.find_node(isElement(name)));
    }
    std::shared_ptr<XmlNode> getChild(const Text& name) override { return wrap(node_.find_child(isElement(name))); }

    Text inner() override {
        TextCollector collector;
        node_.traverse(collector);
        return Text::fromUtf8Lossy(collector.text);
    }

private:
    std::shared_ptr<XmlNode> wrap(pugi::xml_node node) const {
        return node ? std::make_shared<Element>(document_, node) : nullptr;
    }

    // `node_` is a bare handle into this tree and would dangle without it.
    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node node_;
};

}  // namespace

std::shared_ptr<XmlNode> parseXml(const std::string& utf8) {
    const auto document = std::make_shared<pugi::xml_document>();
    const bool parsed = utf8.size() <= largestDocument &&
                        document->load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    // A failed parse can leave the elements read before the error; clearing them makes the result
    // all or nothing.
    if (!parsed) document->reset();
    return std::make_shared<Element>(document, document->root());
}

}  // namespace selvane::standin::business
