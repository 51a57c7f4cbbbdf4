#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/base/Signal.h"

namespace Engine {

/// The payload of a topic that carries nothing.
struct NoPayload {};

/// A name on the bus together with the type that it carries, so that a wrong payload does not compile.
template <class Payload = NoPayload>
struct Topic {
  std::string_view name;
};

/// The game's one message bus. It delivers at once, in the order of subscribing, by the rules of `Signal`.
class Bus {
public:
  using Observer = std::function<void(std::string_view topic, std::string payload)>;

  /// The handler takes the payload or nothing.
  template <class Payload, class Handler>
  static Subscription Subscribe(Owner owner, Topic<Payload> topic, Handler handler) {
    return Channel(topic.name, typeid(Payload))
        .Add(std::move(owner), [handler = std::move(handler)]([[maybe_unused]] const void* payload) mutable {
          if constexpr (std::invocable<Handler&, const Payload&>) {
            handler(*static_cast<const Payload*>(payload));
          } else {
            handler();
          }
        });
  }

  /// The payload is taken by value, so every subscriber hears the same one whatever the earlier ones change.
  template <class Payload>
  static void Publish(Topic<Payload> topic, std::type_identity_t<Payload> payload) {
    if (CurrentObserver()) CurrentObserver()(topic.name, Describe(payload));
    Channel(topic.name, typeid(Payload)).Emit(&payload);
  }

  static void Publish(Topic<> topic) { Publish(topic, {}); }

  /// Lets a tool see everything that is published. A payload shows where `fmt` can print it.
  static void SetObserver(Observer observer) { CurrentObserver() = std::move(observer); }

  static int SubscriptionCount();

private:
  static Signal<const void*>& Channel(std::string_view topic, const std::type_info& payloadType);
  static Observer& CurrentObserver();

  template <class Payload>
  static std::string Describe([[maybe_unused]] const Payload& payload) {
    if constexpr (fmt::is_formattable<Payload>::value && !std::is_pointer_v<Payload>) {
      return fmt::format("{}", payload);
    } else {
      return {};
    }
  }
};

}  // namespace Engine
