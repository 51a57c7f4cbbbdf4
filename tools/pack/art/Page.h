#pragma once

#include <string>
#include <vector>

#include "pack/art/Picture.h"

namespace Pack {

/// One texture and the pictures on it.
struct Page {
  struct Placement {
    const Picture* picture;
    int x = 0, y = 0;
  };

  /// A texture that is just that picture.
  static Page Of(const Picture& picture);
  /// As few pages as hold the pictures of one atlas, each no larger than it needs to be.
  static std::vector<Page> Pack(const std::vector<const Picture*>& pictures);

  /// All that the encoded texture depends on.
  std::string Recipe() const;
  /// The texture as WebP, from the rendered pictures.
  std::string Encode() const;

  std::string name;
  std::string bundle;
  Bitmap::Size size;
  /// How far each picture's edge is repeated around it, so that filtering never reaches a neighbour.
  int padding = 0;
  /// 2 for a texture of half the size. Places and sizes are those of the full one.
  int reduction = 1;
  std::vector<Placement> placements;
};

}  // namespace Pack
