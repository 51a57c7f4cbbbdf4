/*
 * Takes an SVG file apart into definitions, variant sets and symbols. `Read` parses the text twice
 * and walks both trees in step: `XmlElement` supplies attributes and places, pugixml the markup.
 * Whatever is not a definition, variant set or symbol is gathered in a group, which becomes the
 * only symbol if the file has none.
 */
#include "pack/art/SvgFile.h"

#include <sstream>

#include <pugixml.hpp>

namespace Pack {
namespace {

// `XmlElement` knows lines but not text between elements, so markup is cut from a second, faithful reading.
std::string MarkupOf(pugi::xml_node node) {
  std::ostringstream markup;
  node.print(markup, "", pugi::format_raw);
  return std::move(markup).str();
}

SvgFile::Definition DefinitionOf(pugi::xml_node node) {
  SvgFile::Definition definition{MarkupOf(node)};
  for (const pugi::xpath_node& id : node.select_nodes("descendant-or-self::*/@id")) {
    // Ids of nested elements count too, so a reference to any of them brings in the whole
    // definition. A style is left without ids, which makes it part of every picture.
    if (node.name() != std::string_view("style")) definition.ids.emplace_back(id.attribute().value());
  }
  return definition;
}

std::vector<Values> VariantsOf(const XmlElement& set) {
  std::vector<Values> variants;
  for (const XmlElement& variant : set.children) {
    Values& values = variants.emplace_back();
    for (const auto& [key, value] : variant.attributes) values[key] = value;
  }
  return variants;
}

SvgFile::Symbol SymbolOf(XmlElement element, pugi::xml_node node, const XmlElement& root) {
  element.children.clear();
  for (const auto& [name, value] : root.attributes) {
    // The symbol's own attributes win over the root's. `data-variants` is not inherited, so on the
    // root it counts only when the whole file is the symbol.
    if (name.starts_with("data-") && name != "data-variants" && !element.Has(name)) element.Set(name, value);
  }
  // A `<symbol>` draws nothing until it is used, while a group draws where it stands. Attributes
  // such as `fill` stay on it.
  node.set_name("g");
  for (const auto& [name, value] : element.attributes) {
    if (name.starts_with("data-") || name == "id" || name == "viewBox") node.remove_attribute(name.c_str());
  }
  return {std::move(element), MarkupOf(node)};
}

}  // namespace

SvgFile SvgFile::Read(const Path& file) {
  const std::string text = ReadFile(file);
  SvgFile svg{XmlElement::Parse(text, file.string())};
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size());
  // Appended after the root, so `document_element()` still finds the root first.
  pugi::xml_node drawing = document.append_child("g");

  auto element = svg.root.children.begin();
  for (const pugi::xml_node node : document.document_element().children()) {
    // Comments and text have no counterpart among the children of `XmlElement`. Counting them
    // would put `element` out of step with `node`.
    if (node.type() != pugi::node_element) continue;
    if (element->tag == "defs") {
      for (const pugi::xml_node child : node.children()) svg.definitions.push_back(DefinitionOf(child));
    } else if (element->tag == "style") {
      svg.definitions.push_back(DefinitionOf(node));
    } else if (element->tag == "variants") {
      svg.variants[element->Require("id")] = VariantsOf(*element);
    } else if (element->tag == "symbol") {
      svg.symbols.push_back(SymbolOf(*element, node, svg.root));
    } else {
      drawing.append_copy(node);
    }
    ++element;
  }
  // Only now, since `element` points into these children during the walk.
  svg.root.children.clear();
  if (svg.symbols.empty()) {
    XmlElement whole = svg.root;
    whole.Set("id", file.stem());
    svg.symbols.push_back(SymbolOf(whole, drawing, svg.root));
  }
  return svg;
}

}  // namespace Pack
