#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/DistanceField.h"

namespace Engine {

/// One font file. Lengths are in ems.
class FontFace {
public:
  struct Metrics {
    /// 0 when the font lacks the character.
    int index = 0;
    float advance = 0;
  };

  /// Throws an `Error` that names the font when the bytes are none.
  FontFace(std::string_view name, std::string bytes);
  ~FontFace();

  Metrics Find(char32_t character);
  float Kerning(int leftIndex, int rightIndex);
  /// The glyph's contours as straight edges, scaled so that an em is `emSize` long.
  std::vector<OutlineEdge> Outline(int index, float emSize) const;

private:
  struct Handles;

  std::string bytes_;
  std::unique_ptr<Handles> handles_;
  std::unordered_map<char32_t, Metrics> metrics_;
  std::unordered_map<std::uint32_t, float> kerning_;
};

}  // namespace Engine
