/*
 * Keeps timed calls in a list on one script node, which `Script` creates on first use and again
 * once the old one is gone. `Update` advances the handlers and then drops those with no calls
 * left.
 */
#include "core/util/MethodExeTool.h"

#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Zorvik::MethodExeTool {
namespace {

struct InvokeHandler {
  Method method;
  float repeatTime;
  int repeat;
  float curTime = 0;

  bool IsComplete() const { return repeat <= 0; }

  void AddTime(float time) {
    curTime += time;
    if (curTime < repeatTime) return;
    // The rest is kept, so the pace does not drift: with a `repeatTime` of 1, a `curTime` of 1.2
    // leaves 0.2.
    curTime -= repeatTime;
    Execute();
  }

  void Execute() {
    // A handler cancelled earlier in the same frame arrives with `repeat` at 0 and is passed over.
    if (repeat-- > 0 && method && *method) Guarded(*method);
  }
};

class ToolScript final : public Component {
public:
  void Add(const Method& method, float time, int repeat) {
    Cancel(method);
    handlerList_.push_back(std::make_shared<InvokeHandler>(InvokeHandler{method, time, repeat}));
  }

  // Only marks the handlers, and `Update` erases them after its loop. Methods are compared by
  // pointer, so a second wrapper of the same function does not match.
  void Cancel(const Method& method) {
    for (const auto& handler : handlerList_) {
      if (handler->method == method) handler->repeat = 0;
    }
  }

private:
  void Update() override {
    // A copy, as a method may register another.
    for (const auto& handler : std::vector(handlerList_)) handler->AddTime(Time::Delta());
    std::erase_if(handlerList_, [](const auto& handler) { return handler->IsComplete(); });
  }

  std::vector<std::shared_ptr<InvokeHandler>> handlerList_;
};

ToolScript& Script() {
  static Ref<ToolScript> script;
  if (!script) script = Node::Create("toolObj")->Add<ToolScript>();
  return *script;
}

}  // namespace

RoutineHandle StartRoutine(Routine routine) {
  return Engine::StartRoutine(Script(), std::move(routine));
}

void Invoke(const Method& method, float time, int repeat) {
  Script().Add(method, time, repeat);
}

void CancelInvoke(const Method& method) {
  Script().Cancel(method);
}

}  // namespace Zorvik::MethodExeTool
