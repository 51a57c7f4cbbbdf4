#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Parse.h"

namespace Engine {

/// One element of a content file. It knows where it was written, so that every error can say so.
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  /// "file:line". An `at` attribute, which `ToXml` writes, takes the place of the element's own.
  std::string place;

  /// Throws an `Error` that names `fileName` and the line.
  static XmlElement Parse(std::string_view xml, std::string_view fileName);
  std::string ToXml() const;

  /// Null when absent.
  const std::string* Find(std::string_view attribute) const;
  const XmlElement* Child(std::string_view childTag) const;
  bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
  void Set(std::string_view attribute, std::string value);

  /// Leaves `value` alone when the attribute is absent.
  template <class T>
  bool Read(std::string_view attribute, T& value) const {
    const std::string* spelling = Find(attribute);
    try {
      if (spelling) ParseValue(*spelling, value);
    } catch (const Error& error) {
      Fail(fmt::format("{}: {}", attribute, error.what()));
    }
    return spelling != nullptr;
  }

  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    Read(attribute, fallback);
    return fallback;
  }

  template <class T = std::string>
  T Require(std::string_view attribute) const {
    T value{};
    if (!Read(attribute, value)) Fail(fmt::format("needs {}", attribute));
    return value;
  }

  /// Fails on any other attribute, so that a misspelt one cannot pass unseen.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace Engine
