/*
 * Keeps one Signal for each topic name, made the first time Subscribe or Publish asks for it, and
 * checks the payload type on each later use.
 */
#include "engine/base/Bus.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace Engine {
namespace {

struct TypedChannel {
  const std::type_info* payloadType;
  Signal<const void*> signal;
};

// A local static is built on the first call, so code that runs during static initialisation can
// already use the bus.
StringMap<TypedChannel>& Channels() {
  static StringMap<TypedChannel> channels;
  return channels;
}

}  // namespace

Signal<const void*>& Bus::Channel(std::string_view topic, const std::type_info& payloadType) {
  auto found = Channels().find(topic);
  if (found == Channels().end()) found = Channels().emplace(topic, TypedChannel{&payloadType}).first;
  TypedChannel& channel = found->second;
  // Subscribers cast the void pointer to their own payload type, so a mismatch must stop here.
  if (*channel.payloadType != payloadType) {
    throw Error("topic {} carries {}, not {}", topic, TypeName(*channel.payloadType), TypeName(payloadType));
  }
  return channel.signal;
}

Bus::Observer& Bus::CurrentObserver() {
  static Observer observer;
  return observer;
}

int Bus::SubscriptionCount() {
  int count = 0;
  for (const auto& [topic, channel] : Channels()) count += channel.signal.Count();
  return count;
}

}  // namespace Engine
