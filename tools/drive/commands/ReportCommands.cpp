/*
 * Registers, through constants built at start-up, the commands that read the running game and the
 * named fields that report its state. The commands work through the Driver they are handed, while
 * the fields take nothing and ask the engine's own statics. Each command here gives its result
 * back as a JsonValue, and shot also leaves a picture on disk.
 */
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "engine/assets/Bitmap.h"
#include "engine/base/Bus.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Drive {
namespace {

using namespace Engine;

JsonValue ListOf(const std::vector<std::string>& texts) {
  JsonValue list = JsonValue::Array();
  for (const std::string& text : texts) list.Append(text);
  return list;
}

const Command kState("state", "", [](Driver& driver, Arguments&) { return driver.State(); });

const Command kStats("stats", "", [](Driver& driver, Arguments&) { return driver.Frames().Take(); });

const Command kCalls("calls", "", [](Driver& driver, Arguments&) { return driver.Frames().WorstCalls(); });

const Command kTopics("topics", "", [](Driver& driver, Arguments&) {
  return JsonValue::Object({{"topics", driver.Topics().Take()}});
});

const Command kShot("shot", "FILE.png", [](Driver&, Arguments& arguments) {
  // Made absolute first, so that a bare name such as a.png has a parent folder to create; on its
  // own its parent_path would be empty.
  const Files::Path file = std::filesystem::absolute(arguments.Word());
  Files::CreateFolder(file.parent_path());
  Files::Write(file, Graphics::Capture().EncodePng());
  return JsonValue::Object({{"draw_calls", Graphics::LastFrame().drawCalls}});
});

const StateField kScene("scene", [] { return Scenes::Current(); });
const StateField kClock("clock", [] { return Clock::ToLocal(Clock::Now()).ToText(); });
const StateField kLinks("links", [] { return ListOf(Device::OpenedLinks()); });
const StateField kExceptions("exceptions", Diagnostics::ExceptionCount);
const StateField kMissing("missing", [] { return ListOf(Diagnostics::Missing()); });
const StateField kNodes("live.nodes", World::NodeCount);
const StateField kTweens("live.tweens", Tween::ActiveCount);
const StateField kSubscriptions("live.subscriptions", Bus::SubscriptionCount);

}  // namespace
}  // namespace Drive
