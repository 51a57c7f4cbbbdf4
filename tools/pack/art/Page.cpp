#include "pack/art/Page.h"

#include <algorithm>

#include <stb_rect_pack.h>
#include <webp/encode.h>

namespace Pack {
namespace {

using Engine::Pixel;

/// Change it when the same recipe comes to give other bytes.
constexpr int kVersion = 1;
/// Every GPU takes textures of this side, and a page of it decodes in good time for the first picture.
constexpr int kPageSide = 2048;
/// The board's pieces fly over one another, so that drawing them from two pages would take a call for each: its
/// atlases get pages of up to this side, which every GPU that the game is meant for takes.
constexpr int kBoardPageSide = 4096;
/// Pages grow in steps of this until everything fits.
constexpr int kSideStep = 128;
constexpr float kLossyQuality = 90;
constexpr int kLossyEffort = 3;
constexpr int kLosslessEffort = 1;

int CellSide(int texels) {
  return RoundUpToGrid(texels) + 2 * kTexelGrid;
}

bool TryPacking(std::vector<stbrp_rect>& cells, int width, int height) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

int PageSideOf(std::string_view bundle) {
  return bundle == kBoardBundle ? kBoardPageSide : kPageSide;
}

/// Moves as many cells as fit onto a new page of at most `pageSide`.
Page FillPage(std::vector<stbrp_rect>& cells, const std::vector<const Picture*>& pictures, int pageSide) {
  for (int side = kSideStep; side <= pageSide && !TryPacking(cells, side, side);) side += kSideStep;
  Page page{.padding = kTexelGrid};
  for (const stbrp_rect& cell : cells) {
    if (!cell.was_packed) continue;
    page.placements.push_back({pictures[cell.id], cell.x + page.padding, cell.y + page.padding});
    page.size = {std::max(page.size.width, cell.x + cell.w), std::max(page.size.height, cell.y + cell.h)};
  }
  std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
  return page;
}

void Draw(const Page::Placement& placement, int padding, Bitmap& page) {
  const Bitmap bitmap = Bitmap::Decode(ReadFile(placement.picture->rendered));
  const int width = bitmap.Width(), height = bitmap.Height();
  if (Bitmap::Size{width, height} != placement.picture->texels)
    placement.picture->sprite.Fail("came out at a wrong size");
  for (int y = -padding; y < height + padding; ++y) {
    for (int x = -padding; x < width + padding; ++x) {
      page.At(placement.x + x, placement.y + y) = bitmap.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    }
  }
}

/// Colours count by their alpha, so that clear texels do not darken an edge.
Pixel Average(const Bitmap& bitmap, int left, int top, int side) {
  glm::ivec4 sum(0);
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
    }
  }
  const auto share = [](int total, int count) { return static_cast<std::uint8_t>((total + count / 2) / count); };
  if (sum.a == 0) return {};
  return {share(sum.r, sum.a), share(sum.g, sum.a), share(sum.b, sum.a), share(sum.a, side * side)};
}

Bitmap Reduce(const Bitmap& bitmap, int reduction) {
  Bitmap reduced(bitmap.Width() / reduction, bitmap.Height() / reduction);
  for (int y = 0; y < reduced.Height(); ++y) {
    for (int x = 0; x < reduced.Width(); ++x)
      reduced.At(x, y) = Average(bitmap, x * reduction, y * reduction, reduction);
  }
  return reduced;
}

std::string EncodeWebp(const Bitmap& bitmap, bool isLossy) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw Error("the WebP library is of another version");
  config.lossless = !isLossy;
  config.quality = isLossy ? kLossyQuality : 0;
  config.method = isLossy ? kLossyEffort : kLosslessEffort;
  config.use_sharp_yuv = 1;

  std::string bytes;
  picture.use_argb = 1;
  picture.width = bitmap.Width();
  picture.height = bitmap.Height();
  picture.custom_ptr = &bytes;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
    static_cast<std::string*>(source->custom_ptr)->append(data, data + size);
    return 1;
  };
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(bitmap.Pixels().data());
  const bool isEncoded =
      WebPPictureImportRGBA(&picture, pixels, bitmap.Width() * int{sizeof(Pixel)}) && WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  if (!isEncoded) throw Error("a texture of {} x {} cannot be encoded", bitmap.Width(), bitmap.Height());
  return bytes;
}

}  // namespace

Page Page::Of(const Picture& picture) {
  return {.name = picture.name, .bundle = picture.bundle, .size = picture.texels, .placements = {{&picture}}};
}

std::vector<Page> Page::Pack(const std::vector<const Picture*>& pictures) {
  std::vector<Page> pages;
  std::vector<stbrp_rect> cells;
  const int pageSide = PageSideOf(pictures.front()->bundle);
  for (int index = 0; index < std::ssize(pictures); ++index) {
    const Bitmap::Size texels = pictures[index]->texels;
    if (CellSide(std::max(texels.width, texels.height)) > pageSide) {
      pages.push_back(Of(*pictures[index]));
    } else {
      cells.push_back({.id = index, .w = CellSide(texels.width), .h = CellSide(texels.height)});
    }
  }
  for (int number = 1; !cells.empty(); ++number) {
    Page& page = pages.emplace_back(FillPage(cells, pictures, pageSide));
    page.bundle = pictures.front()->bundle;
    page.name = fmt::format("{}/{}-{}", page.bundle, pictures.front()->atlas, number);
  }
  return pages;
}

std::string Page::Recipe() const {
  std::string recipe =
      fmt::format("page {} {} {} {} {} {}", kVersion, bundle, size.width, size.height, padding, reduction);
  for (const auto& [picture, x, y] : placements) {
    recipe += fmt::format("\n{} {} {}", picture->rendered.filename().string(), x, y);
  }
  return recipe;
}

std::string Page::Encode() const {
  Bitmap bitmap(size.width, size.height);
  for (const Placement& placement : placements) Draw(placement, padding, bitmap);
  if (reduction > 1) bitmap = Reduce(bitmap, reduction);
  return EncodeWebp(bitmap, bundle == kLossyBundle);
}

}  // namespace Pack
