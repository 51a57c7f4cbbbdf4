/*
 * Turns XML into a tree of `XmlElement` and back by way of pugixml. `Parse` loads the text, and
 * `Reader::Convert` copies it node by node into elements that own their strings, so that the
 * pugixml document can go. Each element gets its place in the source, which `Fail` puts before its
 * message. `ToXml` writes that place as an attribute, and a later `Parse` takes it over.
 */
#include "engine/base/Xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

namespace Engine {
namespace {

constexpr int kMaxDepth = 100;
constexpr char kPlaceAttribute[] = "at";

// Holds the offsets of the line feeds in rising order, so that `PlaceOf` can find a line by binary
// search. `fileName_` is a view, so the name must outlive the reader.
class Reader {
public:
  Reader(std::string_view xml, std::string_view fileName) : fileName_(fileName) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  std::string PlaceOf(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", fileName_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
  }

  XmlElement Convert(pugi::xml_node node, int depth) const {
    // Only the first run of text is kept: an element that holds "a", a child and "c" has the text
    // "a".
    XmlElement element{.tag = node.name(), .text = node.text().get(), .place = PlaceOf(node.offset_debug())};
    // Checked before the children are visited, which bounds the recursion. The root has depth 0.
    if (depth > kMaxDepth) element.Fail("is nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (attribute.name() == std::string_view(kPlaceAttribute)) {
        // The place stays out of `attributes`, so `AllowOnly` does not trip over it.
        element.place = attribute.value();
      } else {
        element.attributes.push_back({attribute.name(), attribute.value()});
      }
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

private:
  std::string_view fileName_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

void Append(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.tag.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  if (!element.place.empty()) node.append_attribute(kPlaceAttribute) = element.place.c_str();
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Append(child, node);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml, std::string_view fileName) {
  const Reader reader(xml, fileName);
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw Error("{}: {}", reader.PlaceOf(result.offset), result.description());
  return reader.Convert(document.document_element(), 0);
}

std::string XmlElement::ToXml() const {
  pugi::xml_document document;
  Append(*this, document);
  std::ostringstream xml;
  document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(xml).str();
}

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  // The pointer lasts only until `attributes` changes, as when `Set` adds one.
  return found == attributes.end() ? nullptr : &found->value;
}

const XmlElement* XmlElement::Child(std::string_view childTag) const {
  const auto found = std::ranges::find(children, childTag, &XmlElement::tag);
  return found == children.end() ? nullptr : &*found;
}

void XmlElement::Set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(attribute), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::count(names, attribute.name) == 0) Fail(fmt::format("has no attribute {}", attribute.name));
  }
}

void XmlElement::Fail(std::string_view reason) const {
  throw Error("{}: <{}> {}", place, tag, reason);
}

}  // namespace Engine
