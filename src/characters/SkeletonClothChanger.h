#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/ApprearancePos.h"
#include "engine/animation/skeleton/Skin.h"
#include "engine/base/Curve.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Zorvik {

/// Cloned attachments by sprite name, shared by every model.
using AttachmentCache = std::shared_ptr<OrderedMap<std::string, AttachmentPtr>>;

/// Dresses a character's skeleton. A working skin "Equips" starts as the default skin; applying a position rebuilds
/// its slots, each attachment showing the sprite that the pending replacements name for it, or its default again.
/// Slots belong to a position by the marker in their name: "_cloth_", "_skin_" or "_hair_".
class SkeletonClothChanger final : public Component {
public:
  /// Runs when the component wakes; a second call does nothing.
  void Init();

  void ChangeSkin();
  void ChangeSkin(ApprearancePos pos);
  /// Lays the face of the mood `emotion_to` over that of `emotion_from`, and blends it in.
  void PlayMixAnimation(std::string_view roleName, int skin, std::string_view emotion_from,
                        std::string_view emotion_to);
  void ResetSkin() {}
  /// Makes the sprites of a look glow along the curve.
  void SkinHighLight(std::string_view roleName, const Look& apprearanceDic, const KeyFrames<float>& curve);
  void Dispose();

  bool IsInit() const { return isInit; }

  /// Attachment key to sprite name, per position; written by the model, emptied when applied.
  OrderedMap<ApprearancePos, OrderedMap<std::string, std::string>> replaceSpriteDic;
  OrderedMap<std::string, AttachmentPtr> originAMap;
  AttachmentCache cacheAttachmentMap;
  OrderedMap<ApprearancePos, std::vector<std::string>> slotListMap;

private:
  void Awake() override { Init(); }
  void OnDestroy() override { Dispose(); }

  /// The cached clone of `spriteName`, or a new clone of `origin` onto it; null when the sprite is missing.
  AttachmentPtr CloneFor(const std::string& spriteName, const Attachment& origin, bool isShared);
  void SetSkinLight(const std::vector<std::string>& spriteNames, float v);
  Routine ShowSkinHighLight(std::vector<std::string> spriteNames, KeyFrames<float> curve);

  Ref<SkeletonAnimation> skeletonAnimation;
  std::shared_ptr<Skin> equipsSkin;
  std::shared_ptr<const Skin> defaultSkin;
  bool isInit = false;
  bool isDisposed = false;
  RoutineHandle highLightCor;
  bool hasHighLight = false;
};

}  // namespace Zorvik
