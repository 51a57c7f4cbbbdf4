#include <algorithm>
#include <array>

#include "drive/Boards.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Widgets.h"
#include "engine/assets/Bitmap.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasElement.h"
#include "engine/ui/canvas/ForEachElement.h"
#include "engine/ui/graphics/Graphic.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr std::string_view kSavePrefix = "save:";
constexpr std::string_view kWidthPrefix = "width:";
constexpr std::string_view kShownPrefix = "shown:";
constexpr std::string_view kRectPrefix = "rect:";
constexpr std::string_view kOverlapPrefix = "overlap:";
constexpr std::string_view kAlphaPrefix = "alpha:";
constexpr std::string_view kPixelPrefix = "pixel:";
/// Where `pixel:` points are given.
constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;
constexpr float kAlphaSteps = 100;
constexpr std::string_view kBoard = "board";
/// Wider than any world that is drawn, so that nothing is left out of a measure.
constexpr float kFarAway = 1e6f;
constexpr std::array<std::string_view, 6> kOperators = {"!=", "<", "<=", ">", ">=", "contains"};

/// What is not JSON is a text.
JsonValue ReadValue(const std::string& text) {
  try {
    return JsonValue::Parse(text);
  } catch (const Error&) {
    return text;
  }
}

std::string Spelling(const JsonValue& value) {
  return value.GetKind() == JsonValue::Kind::String ? value.AsString() : value.ToText();
}

std::optional<JsonValue> Field(const JsonValue& object, std::string_view path) {
  const JsonValue* field = object.FindPath(path);
  return field ? std::optional(*field) : std::nullopt;
}

std::optional<JsonValue> SavedField(std::string_view path) {
  const std::size_t dot = path.find('.');
  const auto text = Files::Read(path.substr(0, dot));
  if (!text) return std::nullopt;
  return dot == std::string_view::npos ? ReadValue(*text) : Field(ReadValue(*text), path.substr(dot + 1));
}

/// "WINDOW/NODE"
Node* TryFindShownWidget(std::string_view path) {
  const std::size_t slash = path.find('/');
  Node* window = TryFindWindow(path.substr(0, slash));
  return window ? TryFindWidget(*window, path.substr(slash + 1)) : nullptr;
}

std::optional<JsonValue> WidgetText(std::string_view path) {
  Node* widget = TryFindShownWidget(path);
  const auto text = widget ? ShownText(*widget) : std::nullopt;
  return text ? std::optional<JsonValue>(*text) : std::nullopt;
}

/// How wide the widget is drawn, with every scale above it, in pixels of 1080 x 1920.
std::optional<JsonValue> WidgetWidth(std::string_view path) {
  Node* widget = TryFindShownWidget(path);
  if (!widget || !widget->HasRect()) return std::nullopt;
  const Rect area = widget->Rect().LocalRect();
  const Vec2 left = Canvas::LocalToScreen(*widget, {area.min.x, area.Center().y});
  const Vec2 right = Canvas::LocalToScreen(*widget, {area.max.x, area.Center().y});
  return JsonValue(RoundToInt(glm::length(right - left)));
}

/// The screen rectangle, y up, of what the widget draws without a rectangle of its own, such as a skeleton: of what it
/// and the active nodes under it draw.
std::optional<Rect> DrawnVertices(Node& widget) {
  DrawList list;
  list.Reset({Vec2(-kFarAway), Vec2(kFarAway)});
  for (const Ref<CanvasElement>& element : widget.GetAllInChildren<CanvasElement>()) {
    if (element->GetNode().IsActiveInHierarchy()) element->Draw(list);
  }
  std::optional<Rect> area;
  for (const Vertex& vertex : list.Vertices()) {
    const Vec2 point = Canvas::LocalToScreen(widget, Vec2(widget.ToLocal(Vec3(vertex.position, 0))));
    area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
  }
  return area;
}

/// Where the widget is drawn, with every scale above it, in screen pixels, y up; "board" is the board's cells.
std::optional<Rect> DrawnRect(std::string_view path) {
  if (path == kBoard) return Boards::ScreenRect();
  Node* widget = TryFindShownWidget(path);
  if (!widget) return std::nullopt;
  if (!widget->HasRect()) return DrawnVertices(*widget);
  // All four corners, for a widget that turns.
  const Rect local = widget->Rect().LocalRect();
  Rect area{Vec2(kFarAway), Vec2(-kFarAway)};
  for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = Canvas::LocalToScreen(*widget, corner);
    area = {glm::min(area.min, point), glm::max(area.max, point)};
  }
  return area;
}

/// {left, top, right, bottom} in pixels of 1080 x 1920 from the top left; "PATH.EDGE" gives one of them.
std::optional<JsonValue> WidgetRect(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const auto area = DrawnRect(path.substr(0, dot));
  if (!area) return std::nullopt;
  const float height = Screen::Size().y;
  const JsonValue edges = JsonValue::Object({{"left", RoundToInt(area->min.x)},
                                             {"top", RoundToInt(height - area->max.y)},
                                             {"right", RoundToInt(area->max.x)},
                                             {"bottom", RoundToInt(height - area->min.y)}});
  return dot == std::string_view::npos ? std::optional(edges) : Field(edges, path.substr(dot + 1));
}

/// The opacity that the widget is drawn with, its own colour's and every fade above it, in hundredths.
std::optional<JsonValue> WidgetAlpha(std::string_view path) {
  Node* widget = TryFindShownWidget(path);
  if (!widget) return std::nullopt;
  const Graphic* graphic = widget->Get<Graphic>();
  float alpha = graphic ? graphic->GetColor().a : 1;
  for (const Node* node = widget; node; node = node->Parent()) {
    ForEachElement(*node, [&](const CanvasElement& element) { alpha *= element.Opacity(); });
  }
  return JsonValue(static_cast<double>(RoundToInt(alpha * kAlphaSteps)) / kAlphaSteps);
}

/// "X,Y" in pixels of 1080 x 1920 from the top left: the colour drawn there, {r, g, b} of 0 to 255; "X,Y.C" gives
/// one of them. It draws a frame.
std::optional<JsonValue> ScreenPixel(std::string_view place) {
  const std::size_t comma = place.find(',');
  const std::size_t dot = place.find('.');
  const auto x = ParseNumber<float>(place.substr(0, comma));
  const auto y =
      comma == std::string_view::npos ? std::nullopt : ParseNumber<float>(place.substr(comma + 1, dot - comma - 1));
  if (!x || !y) return std::nullopt;
  const Bitmap frame = Graphics::Capture();
  const int column = std::clamp(static_cast<int>(*x / kDesignWidth * frame.Width()), 0, frame.Width() - 1);
  const int row = std::clamp(static_cast<int>(*y / kDesignHeight * frame.Height()), 0, frame.Height() - 1);
  const Pixel pixel = frame.At(column, row);
  const JsonValue colour = JsonValue::Object({{"r", int{pixel.r}}, {"g", int{pixel.g}}, {"b", int{pixel.b}}});
  return dot == std::string_view::npos ? std::optional(colour) : Field(colour, place.substr(dot + 1));
}

/// "PATH,PATH": how many pixels the two have in common.
std::optional<JsonValue> Overlap(std::string_view paths) {
  const std::size_t comma = paths.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto first = DrawnRect(paths.substr(0, comma));
  const auto second = DrawnRect(paths.substr(comma + 1));
  if (!first || !second) return std::nullopt;
  const Rect common = first->Intersect(*second);
  return JsonValue(common.IsEmpty() ? 0 : RoundToInt(common.Width() * common.Height()));
}

/// "PATH [OPERATOR] VALUE"
class Expectation {
public:
  explicit Expectation(Arguments& arguments) : path_(arguments.Word()) {
    Arguments ahead = arguments;
    if (std::ranges::count(kOperators, ahead.Word()) > 0 && !ahead.IsEmpty()) operator_ = arguments.Word();
    text_ = arguments.Rest();
  }

  bool Holds(const Driver& driver) const {
    const auto actual = Actual(driver);
    return actual && Compare(*actual, ReadValue(text_));
  }

  /// Exceptions and missing names that a script has expected do not fail it at its end.
  void Require(Driver& driver) const {
    if (!Holds(driver)) {
      const auto actual = Actual(driver);
      throw Error("{} is {}, not {}{}{}", path_, actual ? actual->ToText() : "absent", operator_,
                  operator_.empty() ? "" : " ", text_);
    }
    if (path_ == "exceptions") driver.AcceptExceptions();
    if (path_.starts_with("missing")) driver.AcceptMissing();
  }

private:
  std::optional<JsonValue> Actual(const Driver& driver) const {
    if (path_.starts_with(kSavePrefix)) return SavedField(std::string_view(path_).substr(kSavePrefix.size()));
    if (path_.starts_with(kWidthPrefix)) return WidgetWidth(std::string_view(path_).substr(kWidthPrefix.size()));
    if (path_.starts_with(kRectPrefix)) return WidgetRect(std::string_view(path_).substr(kRectPrefix.size()));
    if (path_.starts_with(kOverlapPrefix)) return Overlap(std::string_view(path_).substr(kOverlapPrefix.size()));
    if (path_.starts_with(kPixelPrefix)) return ScreenPixel(std::string_view(path_).substr(kPixelPrefix.size()));
    if (path_.starts_with(kAlphaPrefix)) return WidgetAlpha(std::string_view(path_).substr(kAlphaPrefix.size()));
    if (path_.starts_with(kShownPrefix)) {
      return JsonValue(TryFindShownWidget(std::string_view(path_).substr(kShownPrefix.size())) != nullptr);
    }
    return Contains(path_, "/") ? WidgetText(path_) : Field(driver.State(), path_);
  }

  bool Equals(const JsonValue& actual, const JsonValue& expected) const {
    return actual == expected || Spelling(actual) == text_;
  }

  bool Compare(const JsonValue& actual, const JsonValue& expected) const {
    if (operator_.empty()) return Equals(actual, expected);
    if (operator_ == "!=") return !Equals(actual, expected);
    if (operator_ == "contains") {
      if (actual.GetKind() != JsonValue::Kind::Array) return Contains(Spelling(actual), Spelling(expected));
      return std::ranges::any_of(actual.Items(), [&](const JsonValue& item) { return Equals(item, expected); });
    }
    // Ticks need all the 64 bits that a long double has.
    const auto left = ParseNumber<long double>(Spelling(actual));
    const auto right = ParseNumber<long double>(text_);
    if (!left || !right) return false;
    return *left == *right ? operator_.ends_with('=') : (*left < *right) == operator_.starts_with('<');
  }

  std::string path_;
  std::string operator_;
  std::string text_;
};

const Command kExpect("expect", "PATH VALUE...",
                      [](Driver& driver, Arguments& arguments) { Expectation(arguments).Require(driver); });

const Command kUntil("until value", "PATH VALUE...", [](Driver& driver, Arguments& arguments) {
  const Expectation expectation(arguments);
  driver.TryUntil([&] { return expectation.Holds(driver); }, Driver::kPatience);
  expectation.Require(driver);
});

}  // namespace
}  // namespace Drive
