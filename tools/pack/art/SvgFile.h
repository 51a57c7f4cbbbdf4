#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/support/Files.h"
#include "pack/support/Substitute.h"

namespace Pack {

/// An SVG file taken apart into what a sheet is made of.
struct SvgFile {
  /// One child of a `<defs>`, or a `<style>`.
  struct Definition {
    std::string markup;
    /// Every id in it. With none, it belongs to every picture.
    std::vector<std::string> ids;
  };

  struct Symbol {
    /// Its attributes and place, and the root's `data-` attributes where it has none of its own.
    XmlElement element;
    /// What it draws, as a group.
    std::string markup;
  };

  static SvgFile Read(const Path& file);

  XmlElement root;
  std::vector<Definition> definitions;
  std::map<std::string, std::vector<Values>> variants;
  /// A file without symbols has one: all that it draws, named after it.
  std::vector<Symbol> symbols;
};

}  // namespace Pack
