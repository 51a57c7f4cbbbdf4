/*
 * Keeps a list of debug switches and actions and shows them as a column of buttons on a canvas of
 * their own. AddSwitch and AddAction only store an option; Show builds the rows from the list, so
 * one added while the panel is open appears at the next Show. Switch rows then refresh themselves
 * each update.
 */
#include "engine/platform/DebugOptions.h"

#include <vector>

#include "engine/platform/TopCanvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"

namespace Engine::DebugOptions {
namespace {

constexpr int kRank = 1;
constexpr Vec2 kRowSize{820, 120};
constexpr float kRowPitch = 144;
constexpr float kFontSize = 48;
constexpr Color kShade = Color::Hex(0x120C2B, 0.88f);
constexpr Color kActionColor = Color::Hex(0x5B46B8);
constexpr Color kOnColor = Color::Hex(0x1E9E6A);
constexpr Color kOffColor = Color::Hex(0x4A4566);
constexpr Color kCloseColor = Color::Hex(0xC2266F);

struct Option {
  Owner owner;
  std::string name;
  /// Empty for an action.
  std::function<bool()> isOn;
  std::function<void()> use;
};

/// Keeps a switch's row true to a value that the game may change too.
class SwitchRow final : public Component {
public:
  void Bind(const Option& option) {
    option_ = option;
    // Sets the colour and the caption at once, without waiting for the next update.
    Update();
  }

private:
  void Update() override {
    // The owner is checked first, because the getter may use what died with it. Such a row reads
    // as off.
    const bool isOn = option_->owner.IsAlive() && option_->isOn();
    GetNode().Get<Graphic>()->SetColor(isOn ? kOnColor : kOffColor);
    Find<Text>("label")->SetText(option_->name + (isOn ? ": on" : ": off"));
  }

  std::optional<Option> option_;
};

std::vector<Option> options;
Ref<Node> panel;

// The list outlives a run, and its callbacks belong to the world that is ending.
const World::Hook kResetHook(Stage::ShutDown, [] { options.clear(); });

Ref<Node> AddFilling(std::string name, const Ref<Node>& parent) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->Rect().Fill();
  return node;
}

Ref<Button> AddRow(const Ref<Node>& list, std::string name, std::string_view caption, Color color) {
  // The options and the close button are centred as one column: two options give rows at 144, 0
  // and -144.
  const float firstY = kRowPitch * options.size() / 2;
  // Counts the rows so far, so it must be read before this one is created.
  const float y = firstY - kRowPitch * list->ChildCount();
  const Ref<Node> row = Node::Create(std::move(name), list);
  row->Rect().SetSize(kRowSize);
  row->Rect().SetAnchoredPosition({0, y});
  row->Add<Graphic>()->SetColor(color);
  const Ref<Text> label = AddFilling("label", row)->Add<Text>();
  label->SetText(caption);
  label->SetFontSize(kFontSize);
  return row->Add<Button>();
}

}  // namespace

void AddSwitch(Owner owner, std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  // The getter is copied into both functions, since the row shows the value and a click inverts
  // it.
  options.push_back({std::move(owner), std::move(name), get, [get, set = std::move(set)] { set(!get()); }});
}

void AddAction(Owner owner, std::string name, std::function<void()> action) {
  options.push_back({std::move(owner), std::move(name), nullptr, std::move(action)});
}

void Show() {
  Hide();
  // Must precede the rows, whose places depend on the number of options.
  std::erase_if(options, [](const Option& option) { return !option.owner.IsAlive(); });
  const Ref<Node> canvas = CreateTopCanvas("DebugOptions", kRank);
  panel = canvas->Parent();
  const Ref<Node> list = AddFilling("list", canvas);
  list->Add<Graphic>()->SetColor(kShade);
  for (const Option& option : options) {
    const Ref<Button> button = AddRow(list, option.name, option.name, kActionColor);
    button->OnClick(option.owner, option.use);
    if (option.isOn) button->GetNode().Add<SwitchRow>()->Bind(option);
  }
  AddRow(list, "closeBtn", "Close", kCloseColor)->OnClick(*panel, Hide);
}

void Hide() {
  // Nothing clears the reference here: Show and IsShown rely on it testing false once the node is
  // destroyed.
  if (panel) panel->Destroy();
}

bool IsShown() {
  return static_cast<bool>(panel);
}

}  // namespace Engine::DebugOptions
