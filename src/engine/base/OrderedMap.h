#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace Engine {

/// A map that is walked in the order of insertion. Its entries keep their addresses until they are erased.
template <class Key, class Value>
class OrderedMap {
  using Entries = std::list<std::pair<const Key, Value>>;

public:
  using value_type = typename Entries::value_type;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  /// Keeps the value already there, and then answers false.
  bool Add(const Key& key, Value value) {
    if (contains(key)) return false;
    index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
    return true;
  }

  Value& operator[](const Key& key) {
    if (!contains(key)) Add(key, Value());
    return *Find(key);
  }

  /// Null when the key is absent.
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const auto& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }

  Value ValueOr(const auto& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  bool erase(const auto& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // The value dies last, so that its destructor finds the map whole.
    Entries removed;
    removed.splice(removed.end(), entries_, found->second);
    index_.erase(found);
    return true;
  }

  /// The values die after the map is empty, as in erase.
  void clear() {
    Entries removed;
    removed.swap(entries_);
    index_.clear();
  }
  bool contains(const auto& key) const { return index_.contains(key); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
  Entries entries_;
  std::map<Key, typename Entries::iterator, std::less<>> index_;
};

}  // namespace Engine
