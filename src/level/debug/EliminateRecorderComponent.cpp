/*
 * Collects text lines from the recorders, the board's input and the current touches, and writes
 * them into the node's text. Three panel methods build labels, each with its text and rectangle,
 * and read live managers at the time of the call, so nothing is kept between frames. LateUpdate
 * asks for them in a fixed order and joins their texts, but only while the flag is set and a text
 * component is there.
 */
#include "level/debug/EliminateRecorderComponent.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "match3/board/Managers.h"
#include "match3/props/input/CellInputManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

const RegisterComponent<EliminateRecorderComponent> kRegistration("EliminateRecorderComponent");

constexpr float kRecorderColumn = 600;
// The input and touch panels share this column and both start at y 0, so their rectangles overlap
// when both are drawn by position.
constexpr float kInputColumn = 50;
/// A touch's label takes two lines and a half.
constexpr float kTouchSpacing = 62.5f;

// Every label gets the same size: one placed at (600, 25) spans to (950, 50).
DebugLabel At(float x, float y, std::string text) {
  return {std::move(text),
          Rect{{x, y}, {x + EliminateRecorderComponent::WIDTH, y + EliminateRecorderComponent::HEIGHT}}};
}

}  // namespace

std::optional<DebugLabel> EliminateRecorderComponent::GrawRecord(float x, float y, RecorderType type) {
  Recorder* recorder = RecorderManager::Instance().GetRecorder(type);
  if (!recorder || recorder->Count() <= 0) return std::nullopt;
  return At(x, y, fmt::format("{}：{}", type, recorder->Count()));
}

std::vector<DebugLabel> EliminateRecorderComponent::Graw() const {
  std::vector<DebugLabel> labels;
  float y = 0;
  for (const RecorderType type : EnumValues<RecorderType>()) {
    if (auto label = GrawRecord(kRecorderColumn, y, type)) {
      labels.push_back(std::move(*label));
      // Only a shown recorder moves the next line down, so skipped ones leave no gap. Counts of 2,
      // 0 and 5 give lines at y 0 and 25.
      y += HEIGHT;
    }
  }
  return labels;
}

std::vector<DebugLabel> EliminateRecorderComponent::DrawInputInfo() {
  const Ref<Match3Core::CellInputManager>& input = Managers::cellInputManager;
  if (!input) return {};
  const Vec2 start = input->PressPoint();
  const GridPosition direction = input->DragDirection();
  // The first line is derived from the drag direction, so it can't disagree with the third.
  return {At(kInputColumn, 0, fmt::format("mDirectionChosen：{}", direction != GridPosition::none)),
          At(kInputColumn, HEIGHT, fmt::format("mStartPos：{} {}", start.x, start.y)),
          At(kInputColumn, 2 * HEIGHT, fmt::format("mDirection：{}", direction)),
          At(kInputColumn, 3 * HEIGHT, fmt::format("mClickGridPos：{}", input->PressedGrid())),
          At(kInputColumn, 4 * HEIGHT, fmt::format("mSelectedGridPos：{}", input->Selected()))};
}

std::vector<DebugLabel> EliminateRecorderComponent::DrawTouchInfo() {
  if (!Managers::cellInputManager) return {};
  std::vector<DebugLabel> labels;
  const auto touches = Input::Touches();
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const Touch& touch = touches[i];
    // Rows follow the index in this frame's touch list, not the finger id: index 2 stands at y
    // 125. A finger can change rows when another lifts.
    labels.push_back(
        At(kInputColumn, kTouchSpacing * static_cast<float>(i),
           fmt::format("touch：<State:{}> <Pos:{} {}> <deltaPosition:{} {}>\n <deltaTime:{}> <fingerId:{}> "
                       "<pressure:{}>",
                       touch.phase, touch.position.x, touch.position.y, touch.delta.x, touch.delta.y, touch.deltaTime,
                       touch.fingerId, touch.pressure)));
  }
  return labels;
}

void EliminateRecorderComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("showPanels", showPanels);
}

void EliminateRecorderComponent::LateUpdate() {
  if (!showPanels) return;
  const Ref<Text> text = GetNode().Get<Text>();
  if (!text) return;
  std::string lines;
  // The rectangles are not used here; the order of this list alone decides the order of the text.
  for (const auto& panel : {Graw(), DrawInputInfo(), DrawTouchInfo()}) {
    for (const DebugLabel& label : panel) lines += label.text + '\n';
  }
  text->SetText(lines);
}

}  // namespace Zorvik
