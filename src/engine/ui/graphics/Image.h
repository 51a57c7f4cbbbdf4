#pragma once

#include <string_view>

#include "engine/base/Enum.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

struct Sprite;

ENGINE_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
/// How a filled image grows. The round ways start at twelve o'clock.
ENGINE_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

/// Shows a sprite, or a plain colour when it has none. A node without a size takes the size of its first sprite.
class Image : public Graphic {
public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  /// From whichever open bundle has it.
  void SetSprite(std::string_view name);
  void SetSprite(std::nullptr_t) { sprite_.reset(); }
  void SetNativeSize();

  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  /// The size of the borders of a sliced image, and of the tiles of a tiled one, against the sprite's own.
  float BorderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { borderScale_ = scale; }

  /// From 0 to 1; for a filled image.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }

  /// Centres the sprite, unstretched, in the rectangle.
  void SetPreserveAspect(bool preserve) { preservesAspect_ = preserve; }
  /// The part of the rectangle that the sprite covers.
  Rect DrawnRect() const;

  /// Either takes the place of the material.
  bool IsGrey() const { return isGrey_; }
  void SetGrey(bool isGrey) { isGrey_ = isGrey; }
  void SetAdditive(bool isAdditive) { isAdditive_ = isAdditive; }

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

private:
  const Material* DrawnMaterial() const;
  void TakeFirstSize();

  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::FromLeft;
  float fillAmount_ = 1;
  float borderScale_ = 1;
  bool preservesAspect_ = false;
  bool isGrey_ = false;
  bool isAdditive_ = false;
  bool hasHadSprite_ = false;
};

}  // namespace Engine
