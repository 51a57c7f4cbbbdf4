/*
 * Resolves a clip's tracks against a node tree once, so that playing only has to evaluate keys and
 * write values. The constructor makes one channel for each key attribute on each target node, and
 * `ChannelMaker` picks its kind from the type of what it moves. `Apply` then hands every channel
 * the clip time less its lag. Numbers, vectors, colours and the active flag go through a
 * `Property`, which knows how to give the rest back; other fields are parsed from text and are not
 * restored.
 */
#include "engine/animation/ClipBinding.h"

#include "engine/animation/Clip.h"
#include "engine/animation/Property.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Node.h"

namespace Engine {

/// One attribute of a track on one node.
class ClipBinding::Channel {
public:
  virtual ~Channel() = default;
  virtual void Apply(float time) = 0;
  virtual void Restore() {}

  bool isRelative = false;
  /// Its share of the track's stagger.
  float lag = 0;
};

namespace {

using ChannelPtr = std::unique_ptr<ClipBinding::Channel>;

/// How a relative track joins its keys to the rest value.
enum class Join { Add, Multiply };

template <class T>
class ValueChannel final : public ClipBinding::Channel {
public:
  ValueChannel(Property<T> property, KeyFrames<T> keys, Join join)
      : property_(std::move(property)), keys_(std::move(keys)), join_(join) {}

  void Apply(float time) override {
    if constexpr (std::is_same_v<T, bool>) {
      property_.Write(keys_.Held(time));
    } else {
      const T value = keys_.Evaluate(time);
      // `Rest` follows changes made by others between writes. With a rest of 10 and a key of 3
      // this writes 13; if other code then sets 20, the next write gives 23 instead of adding to
      // the old 13.
      property_.Write(isRelative ? Joined(property_.Rest(), value) : value);
    }
  }

  void Restore() override { property_.Restore(); }

private:
  T Joined(const T& rest, const T& value) const {
    if constexpr (std::is_same_v<T, Color>) {
      // Colours multiply whatever `join_` says, because `ForField` passes no join and so leaves
      // the default, `Join::Add`.
      return rest * value;
    } else {
      return join_ == Join::Add ? rest + value : rest * value;
    }
  }

  Property<T> property_;
  KeyFrames<T> keys_;
  Join join_;
};

/// For what cannot be blended: sprites, texts, flags.
class TextChannel final : public ClipBinding::Channel {
public:
  TextChannel(ComponentField field, KeyFrames<std::string> keys)
      : target_(*field.component), field_(std::move(field)), keys_(std::move(keys)) {}

  void Apply(float time) override {
    const std::string* text = &keys_.Held(time);
    // Compares addresses within this channel's own keys, so a field is parsed once when a key
    // takes over and not on every frame. Two neighbouring keys with equal text still parse twice.
    if (target_.IsAlive() && std::exchange(shown_, text) != text) field_.Parse(*text);
  }

private:
  Owner target_;
  ComponentField field_;
  KeyFrames<std::string> keys_;
  const std::string* shown_ = nullptr;
};

/// Makes the channel for one attribute of a track.
struct ChannelMaker {
  /// Null when the node has nothing of that name.
  ChannelPtr Make(Node& node, std::string_view componentName) {
    // Comes before the general field search because `Properties::Alpha` can also fall back on the
    // alpha of a `color` field. Relative alpha multiplies: a rest of 0.8 and a key of 0.5 give
    // 0.4.
    if (attribute == "alpha") {
      auto alpha = Properties::Alpha(node, componentName);
      return alpha ? For(std::move(*alpha), Join::Multiply) : nullptr;
    }
    // Without a component name, the node's own properties win over fields that share their name.
    // Naming a component skips them, which is how a component's own `size` can be reached.
    if (ChannelPtr channel = componentName.empty() ? ForNode(node) : nullptr) return channel;
    const auto field = ComponentField::Find(node, attribute, componentName);
    return field ? ForField(*field) : nullptr;
  }

  ChannelPtr ForNode(Node& node) {
    if (attribute == "pos") return For(Properties::Position(node));
    if (attribute == "x") return For(Properties::PositionAxis(node, 0));
    if (attribute == "y") return For(Properties::PositionAxis(node, 1));
    if (attribute == "rot") return For(Properties::Angle(node));
    if (attribute == "scale") return For(Properties::Scale(node), Join::Multiply);
    if (attribute == "size") return For(Properties::Size(node));
    if (attribute == "active") return For(Properties::Active(node));
    return nullptr;
  }

  // `As` gives nothing for a type that does not match, so at most one of these applies. Whatever
  // is left, flags of components included, is set from text and jumps from key to key.
  ChannelPtr ForField(const ComponentField& field) {
    if (auto property = field.As<float>()) return For(std::move(*property));
    if (auto property = field.As<int>()) return For(std::move(*property));
    if (auto property = field.As<Vec2>()) return For(std::move(*property));
    if (auto property = field.As<Vec3>()) return For(std::move(*property));
    if (auto property = field.As<Color>()) return For(std::move(*property));
    return std::make_unique<TextChannel>(field, Keys<std::string>());
  }

  template <class T>
  ChannelPtr For(Property<T> property, Join join = Join::Add) {
    return std::make_unique<ValueChannel<T>>(std::move(property), Keys<T>(), join);
  }

  template <class T>
  KeyFrames<T> Keys() {
    // The clip keeps the parsed keys for its next binding; the channel gets its own copy.
    return clip.KeysOf<T>(track, attribute);
  }

  const Clip& clip;
  std::size_t track;
  const std::string& attribute;
};

// The path as written is tried before the deep search, so a direct match takes precedence. Null
// when neither finds a node.
Node* FindTarget(Node& root, std::string_view path) {
  if (path == ".") return &root;
  Node* node = root.TryFind(path);
  return node ? node : root.TryFindDeep(path);
}

}  // namespace

ClipBinding::ClipBinding(const Clip& clip, Node& root) {
  for (std::size_t index = 0; index < clip.tracks.size(); ++index) {
    const XmlElement& track = clip.tracks[index];
    const auto componentName = track.Get("component", std::string());
    float lag = 0;
    for (const std::string& path : track.Get("path", std::vector<std::string>{"."})) {
      Node* node = FindTarget(root, path);
      for (const auto& [attribute, text] : track.attributes) {
        if (!Clip::HoldsKeys(attribute)) continue;
        ChannelMaker maker{clip, index, attribute};
        if (ChannelPtr channel = node ? maker.Make(*node, componentName) : nullptr) {
          channel->isRelative = track.Get("relative", false);
          channel->lag = lag;
          channels_.push_back(std::move(channel));
        } else {
          Diagnostics::ReportMissing("clip target", fmt::format("{} of {} ({})", attribute, path, track.place));
        }
      }
      // Grows even when the node was missing, so the remaining paths keep their timing and agree
      // with the length worked out in `Clip::FromXml`.
      lag += track.Get("stagger", 0.0f);
    }
  }
}

// Defined here because destroying the channels needs the complete `Channel`, which the header only
// declares.
ClipBinding::~ClipBinding() = default;

void ClipBinding::Apply(float time) {
  // With a stagger of 0.1 the third path has a lag of 0.2, so at clip time 0.5 it shows its keys
  // at 0.3.
  for (const auto& channel : channels_) channel->Apply(time - channel->lag);
}

void ClipBinding::RestoreRelative() {
  for (const auto& channel : channels_) {
    if (channel->isRelative) channel->Restore();
  }
}

void ClipBinding::RestoreAll() {
  for (const auto& channel : channels_) channel->Restore();
}

}  // namespace Engine
