/*
 * Builds a story figure from its template, dresses it, places it and plays its animations and
 * moods. Construction takes the template's first child as the skeleton node and forces the
 * starting look onto it; later looks pass through the same method, which fills the cloth changer's
 * replacement table for a position before asking it to change that skin. Playback branches on the
 * animations the skeleton has, with the last mood and the idle count carried from one call to the
 * next. Type and scale come from the registered role, and placement falls back on the item's own
 * data when there is none.
 */
#include "characters/RoleItem.h"

#include "characters/LookParts.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "characters/SkeletonClothChanger.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kIdle2 = "idle2";
constexpr std::string_view kIdleSmile = "idle_smile";
constexpr std::string_view kSmile = "smile";
constexpr std::string_view kMixIdle = "animation_idle";
constexpr std::string_view kMix = "animation_mix";
constexpr std::string_view kMainRootName = "me";

constexpr float kEnlarge = 100;
constexpr float kVashenFallbackScale = 4;
constexpr float kFallbackScale = 2;
constexpr float kModelDrop = -2.5f;
constexpr float kChildDrop = -4.5f;
constexpr Vec3 kChildScale{1.1f, 1.1f, 1};
constexpr float kMoveSeconds = 0.5f;
constexpr float kSmoothSeconds = 1;
constexpr float kSmoothStartAlpha = 0.5f;
constexpr int kIdleTurnsBeforeIdle2 = 2;

// Takes in "idle", "idle2" and "idle_smile", but not "animation_idle".
bool IsIdleName(std::string_view name) {
  return name.size() >= 4 && name.starts_with(kIdle);
}

}  // namespace

// A default of 0 means the role names none, so type 1 stays: defaultClothes 3 and defaultHair 0
// give cloth 3, hair 1, skin 1. The look has to be complete before CreateItem, which applies it.
RoleItem::RoleItem(RoleData data, const Ref<Node>& parentNode) : roleData(std::move(data)), parent(parentNode) {
  m_apprearanceDic = {{ApprearancePos::Skin, 1}, {ApprearancePos::Hair, 1}, {ApprearancePos::Cloth, 1}};
  if (roleData.defaultClothes != 0) m_apprearanceDic[ApprearancePos::Cloth] = roleData.defaultClothes;
  if (roleData.defaultHair != 0) m_apprearanceDic[ApprearancePos::Hair] = roleData.defaultHair;
  CreateItem();
}

RoleItem::~RoleItem() = default;

void RoleItem::CreateItem() {
  roleName = roleData.resPath;
  roleId = roleData.id;
  modelRoot = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, roleData.resPath, parent);
  // The item then stays without a skeleton and a cloth changer, which is why the methods below
  // test for them.
  if (!modelRoot || modelRoot->ChildCount() == 0) {
    Log::Error("role {} has no model {}", roleId, roleData.resPath);
    return;
  }
  skeletonObj = &modelRoot->Child(0);
  clothChanger = skeletonObj->GetOrAdd<SkeletonClothChanger>();
  clothChanger->Init();

  const RoleObject* registered = RoleManager::Instance().FindRole(roleId);
  modelRoot->SetName(roleData.roleType == RoleType::Main ? std::string(kMainRootName)
                     : registered                        ? registered->m_data.name
                                                         : roleData.name);

  skeletonAnimation = skeletonObj->Get<SkeletonAnimation>();
  if (skeletonAnimation) {
    // Forced, because the record already names these types and each would be skipped as shown. A
    // copy is passed because the callee writes to the record while it walks its argument.
    ChangeApprearance(Look(m_apprearanceDic), true);
  } else {
    skeletonObj->SetLocalScale(roleData.roleType == RoleType::Vashen ? kVashenFallbackScale : kFallbackScale);
  }

  if (roleData.roleType == RoleType::Children) {
    // A child is lowered from the template's own height, so y = -1 becomes -5.5, while other roles
    // are put at -2.5 whatever the template says. The child scale also replaces the fallback scale
    // set above.
    skeletonObj->SetLocalPosition(Vec3(0, skeletonObj->LocalPosition().y + kChildDrop, 0));
    skeletonObj->SetLocalScale(kChildScale);
  } else {
    skeletonObj->SetLocalPosition(Vec3(0, kModelDrop, 0));
  }
  SetLayer(Layer::Default);
  // Read after the drop, so that the offsets in DoScaleAndMove count from the lowered height.
  originPosY = skeletonObj->LocalPosition().y;
}

void RoleItem::ChangeApprearance(const Look& apprearanceDic, bool isForce) {
  if (!clothChanger) return;
  for (const auto& [pos, id] : apprearanceDic) {
    const int* shown = m_apprearanceDic.Find(pos);
    if (!isForce && shown && *shown == id) continue;
    auto* pending = clothChanger->replaceSpriteDic.Find(pos);
    if (pending) pending->clear();
    const AppearanceData row = ConfigManager::Instance().GetAppearanceData(roleName, ToInt(pos), id);
    // A look without parts leaves the recorded type as it was, so asking for it again is not
    // skipped as already shown.
    if (row.combine.empty()) continue;
    if (pending) {
      for (const LookPart& part : LookParts(row)) (*pending)[part.attachmentKey] = part.spriteName;
    }
    m_apprearanceDic[pos] = id;
    clothChanger->ChangeSkin(pos);
  }
}

// Not forced, so only positions that differ from the main model are changed; without a main model
// nothing happens.
void RoleItem::CopyObject(const RoleObject& roleObject) {
  if (roleObject.m_item) SetAppearance(roleObject.m_item->m_apprearanceDic);
}

void RoleItem::SetLayer(Layer layer) {
  if (modelRoot) modelRoot->SetLayer(layer);
  if (skeletonObj) skeletonObj->SetLayer(layer);
}

void RoleItem::SetParent(const Ref<Node>& newParent, bool flipX, bool isEnlarge) {
  if (!modelRoot) return;
  const RoleObject* role = RoleManager::Instance().GetRoleObject(roleId).Get();
  const RoleData& row = role ? role->m_data : roleData;
  const float scale = row.modelScale * (isEnlarge ? kEnlarge : 1);
  const float mirror = flipX && row.roleType != RoleType::Main ? -1 : 1;
  // Local position and scale are relative to the parent, so they are set once the new one is in
  // place. With modelScale 0.5, enlarged and flipped, a supporting role gets (-50, 50, 50) and a
  // main one (50, 50, 50). The parent field keeps the node given at construction.
  modelRoot->SetParent(newParent);
  modelRoot->SetLocalPosition(Vec3(0));
  modelRoot->SetLocalScale(Vec3(scale * mirror, scale, scale));
}

void RoleItem::DoScaleAndMove(float scale, float offsetY, bool isRightNow) {
  if (!modelRoot || !skeletonObj) return;
  const RoleObject* role = RoleManager::Instance().GetRoleObject(roleId).Get();
  const RoleData& row = role ? role->m_data : roleData;
  const float size = row.modelScale * kEnlarge * scale;
  // Roles other than the main one are mirrored here without being asked: modelScale 0.5 and scale
  // 1.2 give x = -60 for them and 60 for the main role.
  const Vec3 target(row.roleType == RoleType::Main ? size : -size, size, size);
  // Counted from the stored height and not the current one, so repeated calls do not add up: -2.5
  // with an offset of 1 is -1.5 each time.
  const float height = originPosY + offsetY;
  if (isRightNow) {
    modelRoot->SetLocalScale(target);
    skeletonObj->SetLocalPosition(Vec3(0, height, 0));
  } else {
    Tween::Scale(modelRoot, target, kMoveSeconds);
    Tween::MoveLocalY(skeletonObj, height, kMoveSeconds);
  }
}

void RoleItem::ShowOrHide(bool isShow) {
  if (modelRoot) modelRoot->SetActive(isShow);
}

// Play makes sure the role is registered before it asks, so the default value does not decide
// anything there.
RoleType RoleItem::RegisteredType() const {
  const RoleObject* role = RoleManager::Instance().FindRole(roleId);
  return role ? role->m_data.roleType : RoleType{};
}

void RoleItem::PlayFace(std::string_view from, std::string_view to) {
  // Faces go by the resource name without its prefix, "role_x" becoming "x". Skin 1 stands in when
  // none is recorded, as after Reset.
  const std::string who = ReplaceAll(roleData.resPath, "role_", "");
  clothChanger->PlayMixAnimation(who, m_apprearanceDic.ValueOr(ApprearancePos::Skin, 1), from, to);
}

void RoleItem::Play(std::string_view animaName, bool isLoop, bool isAutoReset, std::function<void()> onCompleted) {
  // What cannot be played is skipped as if it had ended at once, so that whoever waits for it goes on.
  const auto skip = [&](std::string_view why) {
    Log::Warning("role {} skips {}: {}", roleId, animaName, why);
    if (onCompleted) onCompleted();
  };
  if (!skeletonAnimation) return skip("it has no skeleton");
  if (!RoleManager::Instance().FindRole(roleId)) return skip("it is not registered");
  const bool isMain = RegisteredType() == RoleType::Main;
  std::string name(animaName);
  // Supporting roles have other names for two of the moods. The renaming comes before the check
  // below, so for their "idle" it is "animation_idle" that must exist.
  if (!isMain) {
    if (name == kIdleSmile) name = kSmile;
    if (name == kIdle) name = kMixIdle;
  }
  if (!skeletonAnimation->HasAnimation(name)) return skip("there is no such animation");

  if (skeletonAnimation->HasAnimation(kMix) && name != kMixIdle) {
    // A mood is blended in from the neutral face, whatever mood came before. Going back to "idle"
    // blends from the last mood, and if that was "idle" already there is nothing to play and the
    // caller goes on at once.
    if (name != kIdle) {
      lastAnimaName = kIdle;
    } else if (lastAnimaName == kIdle) {
      if (onCompleted) onCompleted();
      return;
    }
    PlayFace(lastAnimaName, name);
    const Ref<TrackEntry> entry =
        skeletonAnimation->HasAnimation(kMixIdle) ? skeletonAnimation->Play(kMixIdle, isLoop) : Ref<TrackEntry>();
    lastAnimaName = name;
    CallBackOnComplete(entry, std::move(onCompleted));
    return;
  }

  // A supporting role's "idle" arrives here under its other name. The face has to be blended
  // before lastAnimaName is overwritten, and "idle" is what gets recorded, since later calls
  // compare with that name.
  if (name == kMixIdle) PlayFace(lastAnimaName, kIdle);
  const Ref<TrackEntry> entry = skeletonAnimation->Play(name, isLoop);
  CallBackOnComplete(entry, std::move(onCompleted));
  lastAnimaName = name == kMixIdle ? std::string(kIdle) : name;
  // Only the main role goes on by itself: idles step the cycle, and other animations return to
  // "idle" if asked to. Supporting roles stay with what was played.
  if (!isMain || !entry) return;
  if (IsIdleName(name)) {
    entry->OnComplete(*this, [this] { IdleCycleStep(); });
  } else if (isAutoReset) {
    entry->OnComplete(*this, [this] { Play(kIdle, true, false); });
  }
}

void RoleItem::CallBackOnComplete(const Ref<TrackEntry>& entry, std::function<void()> onCompleted) {
  if (!onCompleted) return;
  // With no track entry nothing will ever complete: whoever waits goes on at once.
  if (entry) {
    entry->OnComplete(*this, std::move(onCompleted));
  } else {
    onCompleted();
  }
}

void RoleItem::IdleCycleStep() {
  // If a mood has started since, the idle cycle stops here instead of playing over it.
  if (!IsIdleName(lastAnimaName)) return;
  // Starting from 0, the first completion makes 1 and plays "idle" again; the second makes 2,
  // resets the count and plays "idle2". The end of "idle2" counts as a turn too, so from then on
  // the two alternate.
  if (++idleIndex == kIdleTurnsBeforeIdle2) {
    idleIndex = 0;
    Play(kIdle2, true, false);
  } else {
    Play(kIdle, true, false);
  }
}

void RoleItem::SmoothPlay(std::string_view animaName, bool isLoop) {
  // Asking for the mood already recorded does not restart it.
  if (lastAnimaName == animaName || !skeletonAnimation) return;
  // A role whose moods are whole faces has no animation of a mood's name to fade into: its mood is a face laid over
  // the breathing, which the face mix blends in itself.
  if (skeletonAnimation->HasAnimation(kMix)) return Play(animaName, isLoop, false);
  lastAnimaName = animaName;
  const Ref<TrackEntry> entry = skeletonAnimation->Play(animaName, isLoop);
  if (!entry) return;
  entry->mixDuration = kSmoothSeconds;
  entry->alpha = kSmoothStartAlpha;
  // The weight rises evenly from 0.5 to 1 over the same second as the mix, standing at 0.75
  // halfway.
  Tween::Value(
      *this, kSmoothStartAlpha, 1, kSmoothSeconds,
      [entry](float alpha) {
        if (entry) entry->alpha = alpha;
      },
      Ease::Linear);
}

void RoleItem::StopAnimation() {
  if (skeletonAnimation) skeletonAnimation->ClearTracks();
}

void RoleItem::Reset() {
  if (clothChanger) clothChanger->ResetSkin();
  // With no types recorded, no position counts as already shown.
  m_apprearanceDic.clear();
}

// The changer sits on a node below modelRoot, so it is disposed of before the root is destroyed.
// Clearing the references makes IsAlive false and a second call do nothing.
void RoleItem::Dispose() {
  skeletonObj = nullptr;
  if (clothChanger) clothChanger->Dispose();
  clothChanger = nullptr;
  if (modelRoot) modelRoot->Destroy();
  modelRoot = nullptr;
}

}  // namespace Zorvik
