/*
 * Swaps the sprites on a skeleton by editing a working skin and handing it back to the animation.
 * Init must succeed first: it records the default attachment of each entry, sorts the slots by
 * position and then applies replacements that were already waiting. After that, a caller fills
 * replaceSpriteDic for a position and calls ChangeSkin, which takes clones from the cache shared
 * through RoleManager or makes them. Mood faces go through the same clones but are set directly,
 * without pending replacements. Dispose drops the maps and takes this changer off the manager's
 * user lists.
 */
#include "characters/SkeletonClothChanger.h"

#include <fmt/format.h>

#include "characters/LookParts.h"
#include "characters/RoleManager.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace Zorvik {

namespace {

const RegisterComponent<SkeletonClothChanger> kRegistration("SkeletonClothChanger");

constexpr std::string_view kEquips = "Equips";
constexpr std::string_view kMix = "animation_mix";
constexpr int kMixTrack = 1;
constexpr float kGlowStep = 0.05f;

std::shared_ptr<Sprite> LoadRoleSprite(std::string_view spriteName) {
  return RTexture::Instance().LoadSprite(spriteName, ConstDefine::RoleSpriteBundle, false);
}

std::optional<ApprearancePos> PositionOfSlot(std::string_view slotName) {
  // The first marker found decides. Face slots, named like "x_skin_face1", therefore count as
  // Skin. A slot with no marker belongs to no position, and ChangeSkin never touches it.
  if (Contains(slotName, "_cloth_")) return ApprearancePos::Cloth;
  if (Contains(slotName, "_skin_")) return ApprearancePos::Skin;
  if (Contains(slotName, "_hair_")) return ApprearancePos::Hair;
  return std::nullopt;
}

std::string MoodSuffix(std::string_view emotion) {
  // "idle" and an empty mood share the plain face, so a change between them is no change for
  // PlayMixAnimation.
  return emotion.empty() || emotion == "idle" ? std::string() : fmt::format("_{}", emotion);
}

}  // namespace

void SkeletonClothChanger::Init() {
  if (isInit || isDisposed) return;
  skeletonAnimation = GetNode().Get<SkeletonAnimation>();
  // isInit stays false here, so a later call can try again once the animation component is
  // present.
  if (!skeletonAnimation) return;
  const SkeletonData& data = skeletonAnimation->Data();
  if (skeletonAnimation->HasAnimation(kMix)) skeletonAnimation->SetMix(kMix, kMix, 0);

  equipsSkin = std::make_shared<Skin>(std::string(kEquips));
  defaultSkin = data.FindSkin(SkeletonData::kDefaultSkin);
  if (defaultSkin) equipsSkin->AddSkin(*defaultSkin);

  slotListMap = {{ApprearancePos::Cloth, {}}, {ApprearancePos::Skin, {}}, {ApprearancePos::Hair, {}}};
  for (int slot = 0; slot < static_cast<int>(data.slots.size()); ++slot) {
    // The key is the entry name without its slot, so entry names need to be unique across slots; a
    // later slot would replace an earlier one's attachment.
    for (const Skin::Entry& entry : equipsSkin->EntriesOf(slot)) originAMap[entry.name] = entry.attachment;
    const std::string& slotName = data.slots[slot].name;
    if (const auto pos = PositionOfSlot(slotName)) {
      slotListMap[*pos].push_back(slotName);
    } else {
      Log::Warning("can't find slot name = {}", slotName);
    }
  }
  // Indexing creates a missing entry and leaves an existing one alone, so replacements written
  // before Init are kept for the ChangeSkin call below.
  for (const ApprearancePos pos : EnumValues<ApprearancePos>()) replaceSpriteDic[pos];

  cacheAttachmentMap = RoleManager::Instance().cacheAttachmentMap;
  // Must be set before ChangeSkin, which returns at once while it is false.
  isInit = true;
  ChangeSkin();
}

void SkeletonClothChanger::ChangeSkin() {
  for (const ApprearancePos pos : EnumValues<ApprearancePos>()) {
    if (pos != ApprearancePos::None) ChangeSkin(pos);
  }
}

AttachmentPtr SkeletonClothChanger::CloneFor(const std::string& spriteName, const Attachment& origin, bool isShared) {
  // A null entry means that the clone was released, so it is made anew.
  if (const AttachmentPtr* cached = cacheAttachmentMap->Find(spriteName); cached && *cached) return *cached;
  const std::shared_ptr<Sprite> sprite = LoadRoleSprite(spriteName);
  if (!sprite) return nullptr;
  AttachmentPtr clone = origin.CloneOnto(sprite);
  // A shared clone is listed with its user and can be released by RemoveAttachmentRef. Any other,
  // such as a mood face, has no user list from this call and is only put in the cache.
  if (isShared) {
    RoleManager::Instance().AddAttachmentRef(*this, spriteName, clone);
  } else {
    (*cacheAttachmentMap)[spriteName] = clone;
  }
  return clone;
}

void SkeletonClothChanger::ChangeSkin(ApprearancePos pos) {
  if (!isInit) return;
  auto* pending = replaceSpriteDic.Find(pos);
  // With nothing pending the position keeps what it shows. Going back to the defaults therefore
  // takes at least one pending entry.
  if (!pending || pending->empty()) return;
  const auto* slots = slotListMap.Find(pos);
  if (!slots) {
    Log::Error("ChangeSkin can't find pos = {}", EnumName(pos));
    return;
  }
  const SkeletonData& data = skeletonAnimation->Data();
  for (const std::string& slotName : *slots) {
    const int slot = data.FindSlot(slotName);
    std::vector<std::string> names;
    // The names are collected first because Set below changes the skin whose entries are being
    // read.
    for (const Skin::Entry& entry : equipsSkin->EntriesOf(slot)) names.push_back(entry.name);
    for (const std::string& name : names) {
      const AttachmentPtr* origin = originAMap.Find(name);
      if (!origin || !*origin) {
        Log::Warning("Error  can't find attachName {}", slotName);
        // Gives up the rest of this slot only; the next slot is still handled.
        break;
      }
      // Each entry starts from its default. If a slot holds "arm" and "sleeve" and only "sleeve"
      // is pending, "sleeve" gets the new sprite and "arm" returns to its default.
      AttachmentPtr chosen = *origin;
      if (const std::string* spriteName = pending->Find(name)) {
        chosen = CloneFor(*spriteName, **origin, true);
      }
      // The sprite could not be loaded, so the entry keeps the attachment it has now.
      if (!chosen) continue;
      try {
        equipsSkin->Set(slot, name, chosen);
      } catch (const std::exception&) {
        Log::Error("SetAttachment fail attachName = {}", name);
      }
    }
  }
  skeletonAnimation->SetSkin(equipsSkin);
  // Used replacements are dropped so that they do not mix with the next look written for this
  // position.
  pending->clear();
}

// Both faces use face1 sprites, and only the slots differ. For role "lia", skin 2, from "idle" to
// "smile", slot "lia_skin_face1" gets "lia_skin2_face1" and slot "lia_skin_face2" gets
// "lia_skin2_face1_smile".
void SkeletonClothChanger::PlayMixAnimation(std::string_view roleName, int skin, std::string_view emotion_from,
                                            std::string_view emotion_to) {
  if (!isInit) return;
  const std::string from = MoodSuffix(emotion_from);
  const std::string to = MoodSuffix(emotion_to);
  if (from == to) return;
  const SkeletonData& data = skeletonAnimation->Data();
  const auto showFace = [&](std::string_view slotFormat, const std::string& suffix) {
    const std::string slotName = fmt::format(fmt::runtime(slotFormat), roleName);
    const int slot = data.FindSlot(slotName);
    if (slot == SkeletonData::kNone) return;
    const AttachmentPtr face = equipsSkin->Find(slot, slotName);
    if (!face) return;
    const std::string spriteName = fmt::format("{}_skin{}_face1{}", roleName, skin, suffix);
    const AttachmentPtr* origin = originAMap.Find(slotName);
    // Cloning starts from the recorded default where there is one, and from the face now shown
    // only as a fallback.
    if (const AttachmentPtr clone = CloneFor(spriteName, origin && *origin ? **origin : *face, false)) {
      equipsSkin->Set(slot, slotName, clone);
    } else {
      Log::Warning("role {} has no face {}", roleName, spriteName);
    }
  };
  showFace("{}_skin_face1", from);
  showFace("{}_skin_face2", to);
  skeletonAnimation->SetSkin(equipsSkin);
  skeletonAnimation->Play(kMix, false, kMixTrack);
}

void SkeletonClothChanger::SkinHighLight(std::string_view roleName, const Look& apprearanceDic,
                                         const KeyFrames<float>& curve) {
  std::vector<std::string> names;
  for (const auto& [pos, id] : apprearanceDic) {
    const AppearanceData row = ConfigManager::Instance().GetAppearanceData(roleName, ToInt(pos), id);
    for (const LookPart& part : LookParts(row)) names.push_back(part.spriteName);
  }
  // The flag stays set after the first glow, so each later call stops the previous routine before
  // starting its own; two routines would otherwise set the glow in turn.
  if (hasHighLight) {
    highLightCor.Stop();
    SetSkinLight(names, 0);
  }
  hasHighLight = true;
  highLightCor = StartRoutine(*this, ShowSkinHighLight(std::move(names), curve));
}

void SkeletonClothChanger::SetSkinLight(const std::vector<std::string>& spriteNames, float v) {
  // SkinHighLight does not check isInit, so the animation may still be null here.
  if (!skeletonAnimation) return;
  for (const std::string& name : spriteNames) skeletonAnimation->SetGlow(name, v);
}

// The names and the curve are taken by value because the routine outlives the call that starts it,
// and references could dangle after the first wait.
Routine SkeletonClothChanger::ShowSkinHighLight(std::vector<std::string> spriteNames, KeyFrames<float> curve) {
  // The curve runs for as many seconds as it has keys.
  const float end = static_cast<float>(curve.keys.size());
  // A curve with 2 keys gives an end of 2 seconds. Samples run from 0.05 in steps of 0.05, and the
  // last falls just past 2, so the curve's value there is the glow that remains.
  for (float time = 0; time <= end;) {
    time += kGlowStep;
    SetSkinLight(spriteNames, curve.Evaluate(time));
    co_await Seconds(kGlowStep);
  }
}

void SkeletonClothChanger::Dispose() {
  if (isDisposed) return;
  // Also keeps a later Init from setting the component up again.
  isDisposed = true;
  originAMap.clear();
  replaceSpriteDic.clear();
  slotListMap.clear();
  // During shutdown the manager may already be gone, and then there is no user list to leave.
  if (RoleManager::Exists()) RoleManager::Instance().RemoveAttachmentRef(*this);
}

}  // namespace Zorvik
