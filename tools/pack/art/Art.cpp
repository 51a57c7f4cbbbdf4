/*
 * Turns the SVG sheets into textures and the sprites that refer to them. Pictures are read and
 * rendered, laid out on pages, and the pages encoded, with the slow steps spread over the workers
 * and their results kept in the cache. Pages point into the vector of pictures, which therefore
 * must not change once LayOut has run.
 */
#include <array>
#include <cstdlib>

#include "pack/Build.h"
#include "pack/art/Page.h"
#include "pack/art/Sheet.h"
#include "pack/support/Process.h"

namespace Pack {
namespace {

struct Quality {
  std::string_view bundle;
  int reduction;
};

// A role page p also becomes p@2 in rolesprites_mid and p@4 in rolesprites_low.
constexpr std::array kRoleQualities = {Quality{"rolesprites_mid", 2}, Quality{"rolesprites_low", 4}};

std::vector<Picture> ReadPictures(Build& build) {
  struct Sheet {
    Path file;
    std::vector<Picture> pictures;
  };
  const Path folder = build.content / "art";
  std::vector<Sheet> sheets;
  for (const Path& file : ListFiles(folder, ".svg")) {
    if (!file.filename().string().starts_with('_')) sheets.push_back({file});
  }
  build.work.ForEach(sheets, [&](Sheet& sheet) {
    // The second argument is the first step of the path without its extension: "board" for both
    // art/board/x.svg and art/board.svg.
    sheet.pictures = ReadSheet(sheet.file, sheet.file.lexically_relative(folder).begin()->stem());
  });
  std::vector<Picture> pictures;
  // Joined in the order of the sheets, whichever worker finishes first.
  for (Sheet& sheet : sheets) std::ranges::move(sheet.pictures, std::back_inserter(pictures));
  return pictures;
}

std::string Render(const Picture& picture) {
  const Scratch scratch;
  WriteFile(scratch / "picture.svg", picture.svg);
  RunProgram({"rsvg-convert", "--output", scratch / "picture.png", scratch / "picture.svg"});
  return ReadFile(scratch / "picture.png");
}

/// Drops those that fail.
void RenderAll(Build& build, std::vector<Picture>& pictures) {
  setenv("RAYON_NUM_THREADS", "1", 1);  // Else each renderer starts a thread for every core, and ours are busy already.
  build.work.ForEach(pictures, [&](Picture& picture) {
    // The key is the drawing itself, so a picture whose SVG is unchanged is not rendered again.
    const Path file = build.cache.PathOf(picture.svg);
    if (build.work.Try([&] { Cache::Ensure(file, [&] { return Render(picture); }); }, picture.sprite.place)) {
      picture.rendered = file;
    }
  });
  // Erasing moves the pictures that remain, so it has to happen before any page points to them.
  std::erase_if(pictures, [](const Picture& picture) { return picture.rendered.empty(); });
}

void AddAtlas(Build& build, const std::vector<const Picture*>& pictures) {
  const Picture& first = *pictures.front();
  XmlElement atlas{.tag = "SpriteAtlas", .attributes = {{"name", first.atlas}}};
  for (const Picture* picture : pictures) {
    atlas.children.push_back({.tag = "sprite", .attributes = {{"name", picture->name}}});
  }
  // One folder of art may feed several bundles, each of which then has an atlas of that name.
  build.output.AddCopy(first.bundle, fmt::format("SpriteAtlas/{}.xml", first.atlas), atlas.ToXml());
}

std::vector<Page> LayOut(Build& build, const std::vector<Picture>& pictures) {
  std::vector<Page> pages;
  // Sorted by bundle and atlas, so the pages come in the same order in each run.
  std::map<std::pair<std::string, std::string>, std::vector<const Picture*>> atlases;
  for (const Picture& picture : pictures) {
    if (picture.atlas.empty()) {
      pages.push_back(Page::Of(picture));
    } else {
      atlases[{picture.bundle, picture.atlas}].push_back(&picture);
    }
  }
  for (const auto& [key, members] : atlases) {
    AddAtlas(build, members);
    std::ranges::move(Page::Pack(members), std::back_inserter(pages));
  }
  return pages;
}

void AddRoleQualities(std::vector<Page>& pages) {
  // Goes over a copy, because push_back may move the pages while they are being read.
  for (Page page : std::vector(pages)) {
    if (page.bundle != kRoleBundle) continue;
    for (const std::string name = page.name; const Quality& quality : kRoleQualities) {
      page.name = fmt::format("{}@{}", name, quality.reduction);
      page.bundle = quality.bundle;
      page.reduction = quality.reduction;
      pages.push_back(page);
    }
  }
}

void AddPage(Build& build, const Page& page) {
  build.output.AddCopy(page.bundle, fmt::format("Texture/{}.webp", page.name), build.cache.PathOf(page.Recipe()));
  for (const auto& [picture, x, y] : page.placements) {
    // At a reduction of 4, a picture of 64 x 32 at 8, 4 gets the rect 2 1 16 8. The division drops
    // remainders, so places and sizes have to be multiples of the reduction.
    const glm::ivec4 rect = glm::ivec4(x, y, picture->texels.width, picture->texels.height) / page.reduction;
    XmlElement sprite = picture->sprite;
    sprite.Set("texture", page.name);
    sprite.Set("rect", fmt::format("{} {} {} {}", rect.x, rect.y, rect.z, rect.w));
    // The full-size original claims the sprite's name. Reduced versions and copies repeat that
    // name in other bundles, and claiming it again would be an error.
    if (page.reduction == 1 && !picture->isCopy) {
      build.work.Try([&] { build.output.AddAsset(page.bundle, sprite.tag, sprite); });
    } else {
      build.output.AddCopy(page.bundle, fmt::format("Sprite/{}.xml", picture->name), sprite.ToXml());
    }
  }
}

}  // namespace

void PackArt(Build& build) {
  std::vector<Picture> pictures = ReadPictures(build);
  RenderAll(build, pictures);
  std::vector<Page> pages = LayOut(build, pictures);
  AddRoleQualities(pages);
  // AddPage names the cache file by the same recipe, so the page must not change in between.
  build.work.ForEach(pages, [&](const Page& page) {
    Cache::Ensure(build.cache.PathOf(page.Recipe()), [&] { return page.Encode(); });
  });
  // Done on one thread, as Output has no lock.
  for (const Page& page : pages) AddPage(build, page);
}

}  // namespace Pack
