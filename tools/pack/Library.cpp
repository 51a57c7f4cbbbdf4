/*
 * Expands documents by replacing each use of a part with the part's content and each style
 * attribute with the attributes it stands for. A file's own definitions go into a temporary
 * library that falls back on the shared one. Expansion starts once the whole file has been sorted
 * into definitions and assets, so a definition may follow its first use.
 */
#include "pack/Library.h"

#include <algorithm>
#include <ranges>

#include "pack/support/Substitute.h"

namespace Pack {
namespace {

constexpr int kMaxDepth = 90;

void SubstituteAll(XmlElement& element, const Values& values) {
  for (auto& attribute : element.attributes) attribute.value = Substitute(attribute.value, values);
  element.text = Substitute(element.text, values);
  for (XmlElement& child : element.children) SubstituteAll(child, values);
}

// Replaces the first Slot, looking among the direct children before going deeper, and stops there.
// An empty filling just removes the Slot.
bool FillSlot(XmlElement& element, const std::vector<XmlElement>& filling) {
  const auto slot = std::ranges::find(element.children, "Slot", &XmlElement::tag);
  if (slot == element.children.end()) {
    return std::ranges::any_of(element.children, [&](XmlElement& child) { return FillSlot(child, filling); });
  }
  element.children.insert(element.children.erase(slot), filling.begin(), filling.end());
  return true;
}

XmlElement Instantiate(const XmlElement& part, const XmlElement& use) {
  Values values;
  // A part's attributes are its parameters, with their defaults.
  for (const auto& [name, fallback] : part.attributes) values[name] = use.Get(name, fallback);
  // Define has made sure that there is exactly one child.
  XmlElement result = part.children.front();
  SubstituteAll(result, values);
  for (const auto& [name, value] : use.attributes) {
    // The part has a name too, its own, so the name of the use must be let through explicitly.
    // Other parameters have done their work in the substitution.
    if (name == "name" || !part.Has(name)) result.Set(name, value);
  }
  if (!FillSlot(result, use.children)) std::ranges::copy(use.children, std::back_inserter(result.children));
  if (!use.text.empty()) result.text = use.text;
  // Later errors then point to the use, not to the part.
  result.place = use.place;
  return result;
}

}  // namespace

bool Library::Define(const XmlElement& element) {
  const bool isPart = element.tag == "Part";
  if (!isPart && element.tag != "Style") return false;
  if (isPart && element.children.size() != 1) element.Fail("must hold exactly one element");
  const auto [entry, isNew] = (isPart ? parts_ : styles_).emplace(element.Require("name"), element);
  if (!isNew) element.Fail(fmt::format("{} is already defined at {}", entry->first, entry->second.place));
  return true;
}

std::vector<XmlElement> Library::AssetsOf(XmlElement root) const {
  Library local;
  local.shared_ = this;
  std::vector<XmlElement> assets;
  if (root.Has("name")) {
    assets.push_back(std::move(root));
  } else {
    for (XmlElement& child : root.children) {
      if (!local.Define(child)) assets.push_back(std::move(child));
    }
  }
  for (XmlElement& asset : assets) local.Expand(asset, 0);
  return assets;
}

// Looks here before the shared library, which is how a file's own definition hides a shared one.
const XmlElement* Library::Find(Definitions Library::*definitions, std::string_view name) const {
  const auto found = (this->*definitions).find(name);
  if (found != (this->*definitions).end()) return &found->second;
  return shared_ ? shared_->Find(definitions, name) : nullptr;
}

void Library::Expand(XmlElement& element, int depth) const {
  if (depth > kMaxDepth) element.Fail("is nested too deeply: does a part contain itself?");
  // Styles come before the part, so that a style can set the part's parameters.
  ApplyStyles(element, 0);
  if (const XmlElement* part = Find(&Library::parts_, element.tag)) {
    element = Instantiate(*part, element);
    // The result may itself be a use of a part or carry a style, so it is expanded again. The
    // depth ends the recursion when a part contains itself.
    Expand(element, depth + 1);
  } else {
    for (XmlElement& child : element.children) Expand(child, depth + 1);
  }
}

void Library::ApplyStyles(XmlElement& element, int depth) const {
  if (!element.Has("style")) return;
  if (depth > kMaxDepth) element.Fail("is its own style");
  const auto names = element.Require<std::vector<std::string>>("style");
  // Removed before merging, so that it neither reaches the output nor is applied again.
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "style"; });
  // Whatever is set stays, so the last style goes first.
  for (const std::string& name : std::views::reverse(names)) {
    const XmlElement* definition = Find(&Library::styles_, name);
    if (!definition) element.Fail(fmt::format("has the unknown style {}", name));
    XmlElement style = *definition;
    ApplyStyles(style, depth + 1);
    for (const auto& attribute : style.attributes) {
      // With style="a b", where both set a colour, b is merged first and a's colour is then passed
      // over. A colour on the element itself beats both.
      if (attribute.name != "name" && !element.Has(attribute.name)) element.attributes.push_back(attribute);
    }
  }
}

}  // namespace Pack
