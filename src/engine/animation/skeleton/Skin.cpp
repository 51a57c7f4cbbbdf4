/*
 * Keeps attachments in one list per slot and searches each list by name from the front. Lookups
 * and removals go through `EntriesOf`, which turns a slot out of range into an empty span, so they
 * need no bounds checks of their own. Taking in another skin goes through `Set`, so its
 * attachments replace those of the same slot and name, and the rest stay.
 */
#include "engine/animation/skeleton/Skin.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

AttachmentPtr Attachment::CloneOnto(std::shared_ptr<Sprite> otherSprite) const {
  auto clone = std::make_shared<Attachment>(*this);
  clone->sprite = std::move(otherSprite);
  return clone;
}

AttachmentPtr Skin::Find(int slot, std::string_view name) const {
  const auto entries = EntriesOf(slot);
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : found->attachment;
}

std::span<const Skin::Entry> Skin::EntriesOf(int slot) const {
  if (slot < 0 || slot >= std::ssize(slots_)) return {};
  return slots_[slot];
}

void Skin::Set(int slot, std::string_view name, AttachmentPtr attachment) {
  if (slot < 0) throw Error("skin {}: no slot for the attachment {}", name_, name);
  // Lists are made on demand: setting slot 5 where there are two lists leaves those of slots 2 to
  // 4 empty.
  if (slot >= std::ssize(slots_)) slots_.resize(slot + 1);
  auto& entries = slots_[slot];
  if (const auto found = std::ranges::find(entries, name, &Entry::name); found != entries.end()) {
    found->attachment = std::move(attachment);
  } else {
    entries.push_back({std::string(name), std::move(attachment)});
  }
}

void Skin::Remove(int slot, std::string_view name) {
  const auto entries = EntriesOf(slot);
  const auto found = std::ranges::find(entries, name, &Entry::name);
  // An entry can only be found in a slot that exists, so indexing is valid here.
  if (found != entries.end()) slots_[slot].erase(slots_[slot].begin() + (found - entries.begin()));
}

void Skin::AddSkin(const Skin& other) {
  for (int slot = 0; slot < std::ssize(other.slots_); ++slot) {
    for (const Entry& entry : other.slots_[slot]) Set(slot, entry.name, entry.attachment);
  }
}

}  // namespace Engine
