// Builds a `SkeletonData` from its XML.

#include "engine/animation/KeyReader.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Lets a slot start out empty: its own picture is then stored under the slot's name, ready for an
// animation to show.
constexpr std::string_view kNoAttachment = "none";

ENGINE_ENUM(SlotBlend, Normal, Additive);

Placement ReadPlacement(const XmlElement& xml) {
  Placement placement;
  xml.Read("pos", placement.position);
  xml.Read("rot", placement.rotation);
  xml.Read("scale", placement.scale);
  return placement;
}

// The sprite's own size and pivot go in first, so that the attributes override them. An attachment
// without a sprite can still be looked up but is not drawn.
AttachmentPtr ReadAttachment(const XmlElement& xml, std::string name, Placement placement) {
  Attachment attachment{.name = std::move(name), .placement = placement};
  xml.Read("sprite", attachment.sprite);
  if (attachment.sprite) {
    attachment.size = attachment.sprite->size;
    attachment.pivot = attachment.sprite->pivot;
  }
  xml.Read("size", attachment.size);
  xml.Read("pivot", attachment.pivot);
  return std::make_shared<Attachment>(std::move(attachment));
}

/// The keys for one bone or slot, made when the animation has none yet.
template <class Keys>
Keys& KeysFor(std::vector<Keys>& all, int Keys::*member, int index) {
  const auto found = std::ranges::find(all, index, member);
  // `Keys{index}` needs the index to be the first member. The reference lasts until the same
  // vector grows again.
  return found != all.end() ? *found : all.emplace_back(Keys{index});
}

// Reads the XML in one pass from top to bottom, appending to the data as it goes. Bones, slots and
// base animations can therefore be named only after they have been read, and an index once given
// stays valid because nothing is removed or reordered.
class SkeletonReader {
public:
  explicit SkeletonReader(SkeletonData& data) : data_(data) {}

  void Read(const XmlElement& xml) {
    xml.AllowOnly({"name", "mix"});
    data_.name = xml.Require("name");
    xml.Read("mix", data_.mix);
    // The root takes index 0, as `kRoot` expects, and its transform goes into `setupTransforms_`
    // alongside, since the two lists share their indices.
    data_.bones.emplace_back();
    setupTransforms_.emplace_back();
    // This has to be the first skin: slots put their attachments into `skins.front()`, and the
    // player falls back to it.
    data_.skins.push_back(std::make_shared<Skin>(std::string(SkeletonData::kDefaultSkin)));

    for (const XmlElement& child : xml.children) {
      if (child.tag == "bone") {
        ReadBone(child, kRoot);
      } else if (child.tag == "slot") {
        ReadSlot(child);
      } else if (child.tag == "skin") {
        ReadSkin(child);
      } else if (child.tag == "animation") {
        ReadAnimation(child);
      } else {
        child.Fail("does not belong in a skeleton");
      }
    }
  }

private:
  static constexpr int kRoot = 0;

  int AddBone(const XmlElement& xml, std::string name, int parent) {
    Placement setup = ReadPlacement(xml);
    // `world` is a position in skeleton space and overrides `pos`: under an unturned, unscaled
    // parent at (100, 0), a value of (130, 20) becomes (30, 20). Rotation and scale stay relative
    // to the parent.
    if (Vec2 world; xml.Read("world", world)) setup.position = setupTransforms_[parent].InversePoint(world);
    setupTransforms_.push_back(setupTransforms_[parent] * Affine::Of(setup));
    data_.bones.push_back({std::move(name), parent, setup});
    return static_cast<int>(data_.bones.size()) - 1;
  }

  int RequireBone(const XmlElement& xml, std::string_view name) const {
    const int bone = data_.FindBone(name);
    if (bone == SkeletonData::kNone) xml.Fail(fmt::format("no bone above is named {}", name));
    return bone;
  }

  int RequireSlot(const XmlElement& xml, std::string_view name) const {
    const int slot = data_.FindSlot(name);
    if (slot == SkeletonData::kNone) xml.Fail(fmt::format("no slot above is named {}", name));
    return slot;
  }

  void ReadBone(const XmlElement& xml, int parent) {
    if (xml.tag != "bone") xml.Fail("does not belong in a bone");
    xml.AllowOnly({"name", "pos", "world", "rot", "scale"});
    const std::string name = xml.Require("name");
    if (data_.FindBone(name) != SkeletonData::kNone) xml.Fail("repeats a bone's name");
    // Adding the bone before its children keeps parents ahead in the list, which
    // `SkeletonPose::Compute` needs for its single pass.
    const int bone = AddBone(xml, name, parent);
    for (const XmlElement& child : xml.children) ReadBone(child, bone);
  }

  void ReadSlot(const XmlElement& xml) {
    xml.AllowOnly({"name", "bone", "pos", "world", "rot", "scale", "color", "alpha", "blend", "sprite", "attachment",
                   "size", "pivot"});
    SkeletonData::Slot slot{.name = xml.Require("name")};
    if (data_.FindSlot(slot.name) != SkeletonData::kNone) xml.Fail("repeats a slot's name");
    // The slot hangs on a bone of its own, so its keys can move it without moving the named bone
    // or whatever else is attached there.
    slot.bone = AddBone(xml, "", xml.Has("bone") ? RequireBone(xml, xml.Require("bone")) : kRoot);
    xml.Read("color", slot.color);
    xml.Read("alpha", slot.color.a);
    slot.isAdditive = xml.Get("blend", SlotBlend::Normal) == SlotBlend::Additive;

    const bool hasOwnAttachment = xml.Has("sprite") || xml.Has("size");
    const bool showsFirstChild = !hasOwnAttachment && !xml.children.empty();
    // A slot "hand" with children "open" and "fist" but no picture of its own shows "open"; with
    // its own sprite it shows "hand". An explicit `attachment` wins over both.
    slot.attachment = xml.Get("attachment", showsFirstChild ? xml.children.front().Get("name", slot.name) : slot.name);

    const int index = static_cast<int>(data_.slots.size());
    data_.slots.push_back(slot);
    Skin& skin = *data_.skins.front();
    if (hasOwnAttachment) {
      const std::string& name = slot.attachment == kNoAttachment ? slot.name : slot.attachment;
      skin.Set(index, name, ReadAttachment(xml, name, {}));
    }
    for (const XmlElement& child : xml.children) AddAttachment(child, index, slot.name, skin);
  }

  void AddAttachment(const XmlElement& xml, int slot, const std::string& defaultName, Skin& skin) const {
    if (xml.tag != "attachment") xml.Fail("should be an attachment");
    xml.AllowOnly({"name", "slot", "sprite", "pos", "rot", "scale", "size", "pivot"});
    const std::string name = xml.Get("name", defaultName);
    skin.Set(slot, name, ReadAttachment(xml, name, ReadPlacement(xml)));
  }

  void ReadSkin(const XmlElement& xml) {
    xml.AllowOnly({"name"});
    auto skin = std::make_shared<Skin>(xml.Require("name"));
    if (data_.FindSkin(skin->Name())) xml.Fail("repeats a skin's name");
    for (const XmlElement& child : xml.children) {
      const int slot = RequireSlot(child, child.Require("slot"));
      // An unnamed attachment takes the name the slot shows in the setup pose, so the skin
      // replaces that picture without help from an animation.
      AddAttachment(child, slot, data_.slots[slot].attachment, *skin);
    }
    data_.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const XmlElement& xml) {
    xml.AllowOnly({"name", "length", "ease", "base"});
    SkeletonClip clip;
    if (std::string baseName; xml.Read("base", baseName)) {
      const SkeletonClip* base = data_.FindAnimation(baseName);
      if (!base) xml.Fail(fmt::format("no animation above is named {}", baseName));
      clip = *base;
      // Keys are inherited but events are not. The animation's own keys go into the copied entry
      // for the same bone or slot.
      clip.events.clear();
    }

    // The base's length counts as a last key: with a base of 2 seconds and new keys up to 1.5,
    // `ReadTimeline` is given 2.
    float lastKeyTime = clip.length;
    for (const XmlElement& child : xml.children) {
      if (child.tag == "event") continue;
      KeyReader reader(child, xml.Get("ease", Ease::Linear));
      for (const std::string& name : child.Require<std::vector<std::string>>("name")) {
        ReadKeys(child, name, reader, clip);
      }
      lastKeyTime = std::max(lastKeyTime, reader.LastKeyTime());
    }
    clip.ReadTimeline(xml, lastKeyTime);
    // Checked only now, because until `ReadTimeline` has run the clip still carries the name of
    // its base.
    if (data_.FindAnimation(clip.name)) xml.Fail("repeats an animation's name");
    data_.animations.push_back(std::move(clip));
  }

  void ReadKeys(const XmlElement& xml, std::string_view name, KeyReader& reader, SkeletonClip& clip) const {
    if (xml.tag == "bone") {
      xml.AllowOnly({"name", "ease", "delay", "pos", "x", "y", "rot", "scale"});
      ReadBoneKeys(RequireBone(xml, name), reader, clip);
    } else if (xml.tag == "slot") {
      xml.AllowOnly({"name", "ease", "delay", "pos", "x", "y", "rot", "scale", "color", "alpha", "attachment"});
      const int slot = RequireSlot(xml, name);
      ReadBoneKeys(data_.slots[slot].bone, reader, clip);
      auto& keys = KeysFor(clip.slots, &SkeletonClip::SlotKeys::slot, slot);
      reader.Read("color", keys.color);
      reader.Read("alpha", keys.alpha);
      reader.Read("attachment", keys.attachment);
    } else {
      xml.Fail("does not belong in an animation");
    }
  }

  static void ReadBoneKeys(int bone, KeyReader& reader, SkeletonClip& clip) {
    // An entry is made even if none of these attributes is present; `ApplyBone` then finds no keys
    // and leaves the bone alone.
    auto& keys = KeysFor(clip.bones, &SkeletonClip::BoneKeys::bone, bone);
    reader.Read("pos", keys.position);
    reader.Read("x", keys.x);
    reader.Read("y", keys.y);
    reader.Read("rot", keys.rotation);
    reader.Read("scale", keys.scale);
  }

  SkeletonData& data_;
  std::vector<Affine> setupTransforms_;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromXml(const XmlElement& xml) {
  auto data = std::make_shared<SkeletonData>();
  SkeletonReader(*data).Read(xml);
  return data;
}

}  // namespace Engine
