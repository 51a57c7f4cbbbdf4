/*
 * Turns one SVG sheet into the list of pictures it describes. `ReadSheet` joins the sheet with
 * what it includes, then takes each symbol through each combination of its variants. For a
 * combination, values are filled into attributes and drawing, the size is checked, and a
 * standalone SVG document is put together from the drawing and the definitions it reaches. Copies
 * for other homes are made from the finished picture, so they share its drawing and size.
 */
#include "pack/art/Sheet.h"

#include <algorithm>
#include <set>

#include "pack/art/SvgFile.h"

namespace Pack {
namespace {

using Engine::Vec2;
using Engine::Vec4;
using Names = std::vector<std::string>;

constexpr std::string_view kDefaultBundle = "ui/sprites/items";
constexpr std::string_view kNoAtlas = "none";
// Characters that end an id after a `#`: `url(#glow)` is cut to `glow`, and the style rule
// `#glow{` as well.
constexpr std::string_view kAfterId = "\"') ;&<>,{\t\n";
constexpr float kMaxTexels = 4096;

/// The file with the definitions and variants of all that it includes, theirs first.
SvgFile ReadWithIncludes(const Path& file, std::set<Path>& seen) {
  SvgFile svg = SvgFile::Read(file);
  std::vector<SvgFile::Definition> definitions;
  decltype(svg.variants) variants;
  for (const std::string& name : svg.root.Get("data-include", Names())) {
    // Names are relative to the including file. Normalizing makes `a/../b.svg` and `b.svg` the
    // same entry in `seen`.
    const Path path = (file.parent_path() / name).lexically_normal();
    if (!exists(path)) svg.root.Fail(fmt::format("includes {}, which does not exist", name));
    // A file reached twice, or in a circle, is taken once, which also ends the recursion.
    if (!seen.insert(path).second) continue;
    SvgFile included = ReadWithIncludes(path, seen);
    std::ranges::move(included.definitions, std::back_inserter(definitions));
    // `merge` keeps what its target already has, so a later include wins over an earlier one, and
    // the file's own variants win over both below.
    included.variants.merge(variants);
    variants = std::move(included.variants);
  }
  // The file's own definitions come last, so its style rules win over included ones of equal
  // weight. Symbols of included files are not carried over.
  svg.definitions.insert(svg.definitions.begin(), definitions.begin(), definitions.end());
  svg.variants.merge(variants);
  return svg;
}

std::vector<Values> Combinations(const SvgFile& svg, const XmlElement& symbol) {
  // Starting from one empty set gives a symbol without variants exactly one picture. Sets of 2 and
  // 3 variants give 6 combinations, and a set without any gives none.
  std::vector<Values> combinations(1);
  for (const std::string& name : symbol.Get("data-variants", Names())) {
    if (!svg.variants.contains(name)) symbol.Fail(fmt::format("has the unknown variants {}", name));
    std::vector<Values> wider;
    for (const Values& earlier : combinations) {
      // `insert` does not overwrite, so where two sets define the same key, the one named later
      // wins.
      for (const Values& variant : svg.variants.at(name))
        wider.emplace_back(variant).insert(earlier.begin(), earlier.end());
    }
    combinations = std::move(wider);
  }
  return combinations;
}

/// Only the definitions that a drawing leads to, so that editing another does not render it again.
std::string DefinitionsFor(std::string_view drawing, const SvgFile& svg, const Values& values) {
  std::multimap<std::string, std::size_t, std::less<>> owners;
  // Keyed by index, so the markup comes out in the order of the definitions. A map's strings also
  // stay where they are as it grows, which the views in `unread` depend on.
  std::map<std::size_t, std::string> used;
  std::vector<std::string_view> unread = {drawing};
  const auto use = [&](std::size_t index) {
    // Entering it in `used` before it is read ends circles of definitions that refer to each
    // other.
    if (!used.contains(index)) unread.push_back(used[index] = Substitute(svg.definitions[index].markup, values));
  };
  for (std::size_t index = 0; index < svg.definitions.size(); ++index) {
    if (svg.definitions[index].ids.empty()) use(index);
    for (const std::string& id : svg.definitions[index].ids) owners.emplace(Substitute(id, values), index);
  }
  while (!unread.empty()) {
    // Each piece after a `#` may begin with an id. A color such as `#fff` is looked up too, and
    // finds nothing unless an id has that name.
    const std::vector<std::string_view> pieces = Engine::Split(unread.back(), '#');
    unread.pop_back();
    for (const std::string_view piece : pieces) {
      const auto [first, last] = owners.equal_range(piece.substr(0, piece.find_first_of(kAfterId)));
      std::for_each(first, last, [&](const auto& owner) { use(owner.second); });
    }
  }
  std::string markup;
  for (const auto& definition : used) markup += definition.second;
  return markup;
}

Bitmap::Size TexelsOf(const XmlElement& symbol, Vec2 size, std::string_view bundle) {
  const Vec2 texels = size * symbol.Get("data-scale", 1.0f);
  // The limit holds for each side, before rounding.
  if (std::min(texels.x, texels.y) <= 0 || std::max(texels.x, texels.y) > kMaxTexels) {
    symbol.Fail(fmt::format("cannot be rendered at {} x {}", texels.x, texels.y));
  }
  // Rounded up so that a partly covered texel is kept: a side of 33 at scale 1.5 is 49.5 and
  // becomes 50.
  const Bitmap::Size whole{Engine::CeilToInt(texels.x), Engine::CeilToInt(texels.y)};
  return bundle == kRoleBundle ? Bitmap::Size{RoundUpToGrid(whole.width), RoundUpToGrid(whole.height)} : whole;
}

XmlElement SpriteOf(const XmlElement& symbol, Vec2 size) {
  XmlElement sprite{.tag = "Sprite", .place = symbol.place};
  sprite.Set("name", symbol.Require("id"));
  // The size is in units of the view box, not in texels, so `data-scale` changes the resolution
  // and leaves this alone.
  sprite.Set("size", fmt::format("{} {}", size.x, size.y));
  for (const std::string name : {"border", "pivot", "ppu"}) {
    if (const std::string* value = symbol.Find("data-" + name)) sprite.Set(name, *value);
  }
  return sprite;
}

Picture PictureOf(const SvgFile& svg, const SvgFile::Symbol& source, const Values& values, const std::string& atlas) {
  XmlElement symbol = source.element;
  // Filled in before anything is read, so the id, view box and scale may all depend on the
  // variant: `gem-{color}` with `color` as `red` is named `gem-red`.
  for (auto& attribute : symbol.attributes) attribute.value = Substitute(attribute.value, values);
  const auto viewBox = symbol.Require<Vec4>("viewBox");
  // A view box is x, y, width and height, so the size is in its last two numbers.
  const Vec2 size(viewBox.z, viewBox.w);

  Picture picture{.name = symbol.Require("id"),
                  .bundle = symbol.Get("data-bundle", std::string(kDefaultBundle)),
                  .atlas = symbol.Get("data-atlas", atlas),
                  .sprite = SpriteOf(symbol, size)};
  if (picture.atlas == kNoAtlas || picture.bundle == kLossyBundle) picture.atlas.clear();
  picture.texels = TexelsOf(symbol, size, picture.bundle);
  const std::string drawing = Substitute(source.markup, values);
  // Rounding can give the texels a slightly different ratio from the view box.
  // `preserveAspectRatio="none"` stretches the drawing to fill them instead of leaving a thin
  // margin.
  picture.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(viewBox="{}" width="{}" height="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
                            symbol.Require("viewBox"), picture.texels.width, picture.texels.height,
                            DefinitionsFor(drawing, svg, values), drawing);
  return picture;
}

/// `home` is "bundle:atlas".
Picture CopyOf(Picture picture, std::string_view home) {
  const std::vector<std::string_view> names = Engine::Split(home, ':');
  // The role bundle is refused because a copy keeps its texels, and that bundle needs them rounded
  // to the grid.
  if (names.size() != 2 || names[0] == kRoleBundle) picture.sprite.Fail(fmt::format("cannot be copied to {}", home));
  picture.bundle = names[0];
  picture.atlas = names[1] == kNoAtlas ? "" : names[1];
  picture.isCopy = true;
  return picture;
}

}  // namespace

std::vector<Picture> ReadSheet(const Path& file, const std::string& defaultAtlas) {
  // The sheet itself counts as seen, so an include that leads back to it is skipped.
  std::set<Path> seen = {file.lexically_normal()};
  const SvgFile svg = ReadWithIncludes(file, seen);
  std::vector<Picture> pictures;
  for (const SvgFile::Symbol& symbol : svg.symbols) {
    for (const Values& values : Combinations(svg, symbol.element)) {
      const Picture picture = PictureOf(svg, symbol, values, defaultAtlas);
      pictures.push_back(picture);
      for (const std::string& home : symbol.element.Get("data-also", Names()))
        pictures.push_back(CopyOf(picture, home));
    }
  }
  return pictures;
}

}  // namespace Pack
