#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "characters/ApprearancePos.h"
#include "core/config/RoleRecords.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

namespace Zorvik {

class RoleObject;
class SkeletonClothChanger;

/// One figure of a story character on screen: the role's template, whose first child carries the skeleton. It turns
/// looks into sprite replacements for its cloth changer, and plays the role's animations and moods.
class RoleItem final : public Object {
public:
  /// Builds the model under `parent` at once.
  RoleItem(RoleData data, const Ref<Node>& parent);
  ~RoleItem() override;

  /// Unless forced, positions that already show the asked type are skipped.
  void ChangeApprearance(const Look& apprearanceDic, bool isForce);
  void SetAppearance(ApprearancePos pos, int type) { ChangeApprearance({{pos, type}}, false); }
  void SetAppearance(const Look& apprearanceDic) { ChangeApprearance(apprearanceDic, false); }
  /// Takes on what the role's main model shows.
  void CopyObject(const RoleObject& roleObject);

  void SetLayer(Layer layer);
  /// At the parent's origin, at the role's scale (times 100 when enlarged); mirrored only for supporting roles.
  void SetParent(const Ref<Node>& newParent, bool flipX, bool isEnlarge);
  void DoScaleAndMove(float scale, float offsetY, bool isRightNow);
  void ShowOrHide(bool isShow);

  /// "idle" goes back to the neutral face for a role whose moods are whole faces; the heroine's idles take turns.
  /// `onCompleted` follows every cycle; what cannot be played calls it at once.
  void Play(std::string_view animaName, bool isLoop, bool isAutoReset, std::function<void()> onCompleted = {});
  /// Fades into the animation over a second; a role whose moods are whole faces takes the mood as `Play` does.
  void SmoothPlay(std::string_view animaName, bool isLoop);
  void StopAnimation();
  /// The next look applied without force takes every position again.
  void Reset();
  void Dispose();

  bool IsAlive() const { return static_cast<bool>(modelRoot); }

  Ref<Node> modelRoot;
  Look m_apprearanceDic;
  std::string roleName;
  int roleId = 0;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<SkeletonClothChanger> clothChanger;
  RoleData roleData;
  Ref<Node> skeletonObj;
  int idleIndex = 0;
  std::string lastAnimaName;
  float originPosY = 0;
  Ref<Node> parent;

private:
  void CreateItem();
  void PlayFace(std::string_view from, std::string_view to);
  void IdleCycleStep();
  void CallBackOnComplete(const Ref<TrackEntry>& entry, std::function<void()> onCompleted);
  RoleType RegisteredType() const;
};

}  // namespace Zorvik
