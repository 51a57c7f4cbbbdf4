/*
 * Shows each frame's texts with a pool of labels on a canvas made at the first call. Each Draw
 * takes the next label, adding one when the pool is used up, and the end of the frame starts the
 * count again.
 */
#include "engine/platform/OverlayText.h"

#include "engine/platform/Screen.h"
#include "engine/platform/TopCanvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"

namespace Engine::OverlayText {
namespace {

constexpr int kRank = 2;
constexpr float kOutlineWidth = 3;

Ref<Node> canvas;
/// The canvas's first children; the others are spare.
int labelsInUse = 0;

Text& NextLabel() {
  if (!canvas) canvas = CreateTopCanvas("OverlayText", kRank);
  if (labelsInUse >= canvas->ChildCount()) {
    const Ref<Node> node = Node::Create("label", canvas);
    node->Rect().SetAnchors({0, 1}, {0, 1});
    node->Rect().SetPivot({0, 1});
    node->Rect().SetSize(Screen::Size());
    const Ref<Text> label = node->Add<Text>();
    label->SetAlignment(Alignment::TopLeft);
    label->SetRichText(false);
    label->SetOutlineWidth(kOutlineWidth);
    label->SetOutlineColor(Color::Black());
  }
  return *canvas->Child(labelsInUse++).Get<Text>();
}

void EndFrame() {
  // After two draws with three labels in the pool, children 0 and 1 are active and child 2 is not.
  for (int i = 0; canvas && i < canvas->ChildCount(); ++i) canvas->Child(i).SetActive(i < labelsInUse);
  labelsInUse = 0;
}

const World::Hook kFrameHook(Stage::EndOfFrame, &EndFrame);
const World::Hook kResetHook(Stage::ShutDown, &EndFrame);

}  // namespace

void Draw(std::string_view text, Vec2 topLeft, float fontSize, Color color) {
  Text& label = NextLabel();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  // Labels hang from the top left corner with y up, so a point 30 below the top is at -30.
  label.GetNode().Rect().SetAnchoredPosition({topLeft.x, -topLeft.y});
}

}  // namespace Engine::OverlayText
