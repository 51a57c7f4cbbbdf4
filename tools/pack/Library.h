#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/support/Files.h"

namespace Pack {

/// Styles and parts, and their expansion.
class Library {
public:
  /// Takes in a `<Style>` or `<Part>` and answers false for anything else. Throws on a name that is taken.
  bool Define(const XmlElement& element);

  /// The assets of a file, expanded. Its own styles and parts count for it alone, and hide shared ones.
  std::vector<XmlElement> AssetsOf(XmlElement root) const;

private:
  using Definitions = std::map<std::string, XmlElement, std::less<>>;

  const XmlElement* Find(Definitions Library::*definitions, std::string_view name) const;
  void Expand(XmlElement& element, int depth) const;
  void ApplyStyles(XmlElement& element, int depth) const;

  const Library* shared_ = nullptr;
  Definitions styles_;
  Definitions parts_;
};

}  // namespace Pack
