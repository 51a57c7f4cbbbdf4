// For looking at content by itself.

#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/RawData.h"
#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/base/Xml.h"
#include "engine/platform/TopCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"

namespace Drive {
namespace {

using namespace Engine;

// Must match the root node in kEmptyStage: OpenStage looks the stage up by this name, whichever
// way it was made, and dereferences what it finds.
constexpr std::string_view kStageName = "DriveStage";
constexpr int kDepthOverGame = 0;
constexpr std::string_view kEmptyStage = R"(
  <Node name="DriveStage">
    <Camera name="camera" main="true" pos="0 0 -10" background="#3A3470"/>
    <Canvas name="canvas" layer="UI" camera="camera"/>
  </Node>)";

std::unique_ptr<Node> Build(std::string_view xml) {
  return Template(XmlElement::Parse(xml, "spawn-xml")).Build();
}

void ClearStage(Driver& driver) {
  driver.Launch("");
  Node::Adopt(Build(kEmptyStage));
}

/// Before anything has been played, the stage takes the game's place; later it stands over the game.
Node& OpenStage(Driver& driver) {
  // A stage that already stands is used again, so a second spawn adds to the first one's nodes and
  // does not clear them.
  if (!TryFindWindow(kStageName)) {
    if (Time::FrameCount() <= 1) {
      ClearStage(driver);
    } else {
      CreateTopCanvas(std::string(kStageName), kDepthOverGame);
    }
  }
  Assets::OpenAll();
  return *TryFindWindow(kStageName);
}

// Takes over the tree and places it by whatever arguments are left: first a point, then a scale.
// Both may be missing, but a scale can only follow a point. The step at the end runs after the
// node has its place and size.
void Show(Driver& driver, Node& stage, std::unique_ptr<Node> tree, Arguments& arguments) {
  // Asked before the tree is moved from on the next line, which leaves the pointer null.
  const bool isInterface = tree->HasRect();
  const Ref<Node> node = Node::Adopt(std::move(tree), isInterface ? stage.TryFind("canvas") : &stage);
  if (!arguments.IsEmpty()) {
    // Places count from the middle of the screen: at 540 by 960, the point 270 480 becomes 0 0.
    // Under the canvas the offset stays in pixels; elsewhere it is divided into world units.
    const Vec2 fromCenter = arguments.Point() - Screen::Size() * 0.5f;
    node->SetLocalPosition(isInterface ? fromCenter : fromCenter / Sprite::kDefaultPixelsPerUnit);
  }
  // Multiplies the scale that the tree was built with, so 2 doubles it and does not replace it.
  if (!arguments.IsEmpty()) node->SetLocalScale(node->LocalScale() * static_cast<float>(arguments.Number()));
  driver.Step();
}

// Calls itself for the children. A key is set only when there is something to tell, so an outline
// without text or children means that the node has none.
JsonValue Outline(Node& node) {
  JsonValue outline = JsonValue::Object({{"name", node.Name()}});
  // An inactive node is told by its name and this flag alone, and nothing below it is visited.
  if (!node.IsActive()) return outline.Set("active", false);

  JsonValue components = JsonValue::Array();
  for (const auto& component : node.Components()) components.Append(TypeName(typeid(*component)));
  if (!components.Items().empty()) outline.Set("components", components);
  if (const Text* text = node.Get<Text>()) outline.Set("text", text->GetText());

  const Rect area = node.HasRect() ? node.Rect().LocalRect() : Rect();
  const Vec2 center = Canvas::LocalToScreen(node, area.Center());
  // Turned over so that y counts down from the top: with kHeight at 960, a centre at 900 is
  // reported as 60.
  outline.Set("at", JsonValue::Array({RoundToInt(center.x), Screen::kHeight - RoundToInt(center.y)}));
  // Taken from the local rect, so the node's scale is not in it.
  if (node.HasRect()) outline.Set("size", JsonValue::Array({RoundToInt(area.Width()), RoundToInt(area.Height())}));

  JsonValue children = JsonValue::Array();
  for (const Ref<Node>& child : node.Children()) children.Append(Outline(*child));
  if (!children.Items().empty()) outline.Set("children", children);
  return outline;
}

const Command kStage("stage", "", [](Driver& driver, Arguments&) { ClearStage(driver); });

const Command kSpawn("spawn", "TEMPLATE [X Y] [SCALE]", [](Driver& driver, Arguments& arguments) {
  Node& stage = OpenStage(driver);
  const std::string name = arguments.Word();
  const auto found = Assets::Find<Template>(name);
  if (!found) throw Error("there is no template {}", name);
  Show(driver, stage, found->Build(), arguments);
});

const Command kSpawnXml("spawn-xml", "XML...", [](Driver& driver, Arguments& arguments) {
  Node& stage = OpenStage(driver);
  // The XML takes the rest of the line, read before Show looks at the arguments, so place and
  // scale belong in the XML itself.
  Show(driver, stage, Build(arguments.Rest()), arguments);
});

// The stored bytes are decoded and encoded again, so the file is a PNG whatever format the texture
// was kept in.
const Command kExport("export", "TEXTURE FILE.png", [](Driver&, Arguments& arguments) {
  Assets::OpenAll();
  const std::string name = arguments.Word();
  const auto file = Assets::Find<RawData>(name);
  if (!file) throw Error("there is no texture {}", name);
  Files::Write(std::filesystem::absolute(arguments.Word()), Bitmap::Decode(file->bytes).EncodePng());
});

const Command kTree("tree", "[NODE]", [](Driver&, Arguments& arguments) {
  Node* root = arguments.IsEmpty() ? &World::Root() : TryFindWidget(World::Root(), arguments.Word());
  if (!root) throw Error("there is no such active node");
  return JsonValue::Object({{"tree", Outline(*root)}});
});

}  // namespace
}  // namespace Drive
