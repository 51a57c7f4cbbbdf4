#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Parse.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Which copy stands for which original in a clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The node that a template means by `path`, seen from `origin`: the nearest one that the path leads to from `origin`
/// or one of its ancestors, or else the nearest one of that name. Throws when there is none.
Node& ResolveReference(Node& origin, std::string_view path);

namespace FieldDetail {

template <class T>
void Parse(std::string_view text, T& value, Node&) {
  ParseValue(text, value);
}

template <class T>
void Parse(std::string_view text, Ref<T>& value, Node& origin) {
  if (text.empty()) {
    value = nullptr;
  } else if constexpr (std::is_same_v<T, Node>) {
    value = ResolveReference(origin, text);
  } else {
    value = ResolveReference(origin, text).Get<T>();
    if (!value) throw Error("{} lacks the component that is needed", text);
  }
}

template <class T>
void Parse(std::string_view text, std::vector<Ref<T>>& values, Node& origin) {
  values.clear();
  for (const std::string_view item : SplitList(text)) Parse(item, values.emplace_back(), origin);
}

template <class T>
void Remap(T&, const CloneMap&) {}

template <class T>
void Remap(Ref<T>& value, const CloneMap& copies) {
  if (const auto copy = copies.find(value.Get()); copy != copies.end()) value = static_cast<T*>(copy->second);
}

template <class T>
void Remap(std::vector<Ref<T>>& values, const CloneMap& copies) {
  for (Ref<T>& value : values) Remap(value, copies);
}

}  // namespace FieldDetail

/// One field of one component.
struct Field {
  std::string_view name;
  void* address;
  const std::type_info* type;
  void (*parse)(std::string_view text, void* address, Node& origin);
  void (*copy)(const void* from, void* to, const CloneMap& copies);

  /// Null when the field is of another type.
  template <class T>
  T* As() const {
    return *type == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

/// What `Component::Describe` fills. A field is anything with a `ParseValue` (numbers, text, vectors, colours, enums,
/// curves, assets, lists), or a `Ref` or list of `Ref`s, which a template spells as a node's path or name.
class Fields {
public:
  explicit Fields(Component& component) { component.Describe(*this); }

  template <class T>
  void operator()(std::string_view name, T& value) {
    list_.push_back({name, &value, &typeid(T), &Parse<T>, &Copy<T>});
  }

  const std::vector<Field>& All() const { return list_; }
  /// Null when there is none.
  const Field* Find(std::string_view name) const;

private:
  template <class T>
  static void Parse(std::string_view text, void* address, Node& origin) {
    FieldDetail::Parse(text, *static_cast<T*>(address), origin);
  }

  template <class T>
  static void Copy(const void* from, void* to, const CloneMap& copies) {
    FieldDetail::Remap(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
  }

  std::vector<Field> list_;
};

}  // namespace Engine
