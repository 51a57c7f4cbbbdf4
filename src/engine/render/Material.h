#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

/// A shader with values for its properties, and a way of blending. It can be copied.
/// A number that was never set is zero, and such a texture is white.
class Material {
public:
  static constexpr std::string_view kAssetKind = "Material";
  /// The texture of whatever is drawn without one of its own.
  static constexpr std::string_view kMainTexture = "_MainTex";

  static std::shared_ptr<Material> Load(const AssetSource& source);
  static std::shared_ptr<Material> FromXml(const XmlElement& xml);

  /// With no shader it draws the texture times the colour.
  explicit Material(std::shared_ptr<Shader> shader = nullptr, BlendMode blend = BlendMode::Normal)
      : shader_(std::move(shader)), blend_(blend) {}

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }

  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  void SetVector(std::string_view name, Vec4 value) { Entry(name).value = value; }
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const { return Lookup(name).value; }
  /// For a shader's `uniform vec4 name[N]`, whose elements past these are zero.
  void SetVectors(std::string_view name, std::vector<Vec4> values) { Entry(name).values = std::move(values); }
  std::span<const Vec4> GetVectors(std::string_view name) const { return Lookup(name).values; }

  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Entry(name).texture = std::move(texture); }
  const std::shared_ptr<Texture>& GetTexture(std::string_view name) const { return Lookup(name).texture; }

  /// A texture is read at `uv * scale + offset`.
  void SetTextureOffset(std::string_view name, Vec2 offset) { Entry(name).offset = offset; }
  void SetTextureScale(std::string_view name, Vec2 scale) { Entry(name).scale = scale; }
  Vec2 GetTextureOffset(std::string_view name) const { return Lookup(name).offset; }
  Vec2 GetTextureScale(std::string_view name) const { return Lookup(name).scale; }

  /// Whether it draws just as `other` does: the same shader, blending and values.
  bool DrawsLike(const Material& other) const {
    return shader_ == other.shader_ && blend_ == other.blend_ && properties_ == other.properties_;
  }

private:
  struct Property {
    Vec4 value{0};
    std::vector<Vec4> values;
    std::shared_ptr<Texture> texture;
    Vec2 offset{0};
    Vec2 scale{1};

    bool operator==(const Property&) const = default;
  };

  Property& Entry(std::string_view name);
  const Property& Lookup(std::string_view name) const;
  void ReadProperty(const XmlElement& xml);

  std::string name_;
  std::shared_ptr<Shader> shader_;
  BlendMode blend_;
  std::map<std::string, Property, std::less<>> properties_;
};

}  // namespace Engine
