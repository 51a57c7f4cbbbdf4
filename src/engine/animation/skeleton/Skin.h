#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Affine.h"

namespace Engine {

struct Sprite;

/// A picture that a slot can show. It never changes, and lives as long as any skin or cache holds it.
struct Attachment {
  std::string name;
  /// May be null: the attachment then only marks a place for its clones.
  std::shared_ptr<Sprite> sprite;
  Placement placement;
  Vec2 size{0};
  Vec2 pivot{0.5f};

  /// The same region showing another sprite, stretched to fill it.
  std::shared_ptr<const Attachment> CloneOnto(std::shared_ptr<Sprite> otherSprite) const;
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

/// Attachments by slot index and attachment name.
class Skin {
public:
  struct Entry {
    std::string name;
    AttachmentPtr attachment;
  };

  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  /// Null when absent.
  AttachmentPtr Find(int slot, std::string_view name) const;
  /// In the order of adding; valid until the skin gains or loses an entry.
  std::span<const Entry> EntriesOf(int slot) const;

  /// Throws an `Error` on a negative slot.
  void Set(int slot, std::string_view name, AttachmentPtr attachment);
  void Remove(int slot, std::string_view name);
  /// Takes in every attachment of `other`.
  void AddSkin(const Skin& other);

private:
  std::string name_;
  std::vector<std::vector<Entry>> slots_;
};

}  // namespace Engine
