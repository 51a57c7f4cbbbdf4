#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"

namespace Engine {

class AssetSource;
struct XmlElement;

ENGINE_ENUM(BlendMode, Normal, Additive, Multiply, Opaque);

/// Numbered passes of fragment code, each compiled when first drawn. docs/drawing.md says how to write one.
class Shader {
public:
  struct Pass {
    std::string code;
    /// Overrides the material's.
    std::optional<BlendMode> blend;
  };

  static constexpr std::string_view kAssetKind = "Shader";
  /// The uniform that holds the corners of the sprite within its texture.
  static constexpr char kSpriteRect[] = "_SpriteRect";

  static std::shared_ptr<Shader> Load(const AssetSource& source);
  /// Null when no open bundle has it.
  static std::shared_ptr<Shader> Find(std::string_view name);

  explicit Shader(const XmlElement& xml);
  /// With one pass.
  Shader(std::string name, std::string code);

  const std::string& Name() const { return name_; }
  int PassCount() const { return static_cast<int>(passes_.size()); }
  /// Throws when there is no such pass.
  const Pass& GetPass(int index) const;
  bool ReadsSpriteRect() const { return readsSpriteRect_; }

private:
  void AddPass(Pass pass);

  std::string name_;
  std::vector<Pass> passes_;
  bool readsSpriteRect_ = false;
};

}  // namespace Engine
