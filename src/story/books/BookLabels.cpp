/*
 * Cuts the label string at the bars and each part at its comma, then writes the text onto the node
 * whose number matches the part's position. Parts are handled in order, and the first one without
 * a node ends the run.
 */
#include "story/books/BookLabels.h"

#include "core/config/ColorDefine.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

constexpr float kLabelPadding = 30;
constexpr float kLabelHeight = 40;
/// This label keeps the colour of its template.
constexpr std::size_t kOwnColouredLabel = 1;

}  // namespace

void ShowBookLabels(Node& root, std::string_view labels) {
  Node* content = root.TryFindDeep("labelContent");
  if (labels.empty() || !content) return;
  const auto parts = Split(labels, '|');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto pieces = Split(parts[i], ',');
    // A skipped part still uses up its number: "1,A|2|3,C" fills label1 and label3.
    if (pieces.size() < 2) continue;
    Node* label = content->TryFind(fmt::format("label{}", i + 1));
    if (!label) {
      Log::Warning("the book has more labels than its card shows: {}", labels);
      return;
    }
    const Ref<Text> text = label->Find<Text>("text");
    const Ref<Image> image = label->Get<Image>();
    if (i != kOwnColouredLabel && image) {
      // An unknown or unreadable colour code leaves the template's colour, and the text still
      // shows.
      if (const auto code = ParseNumber<int>(Trim(pieces[0])); code && ColorDefine::colorDic.contains(*code)) {
        image->SetColor(ColorDefine::colorDic.at(*code));
      }
    }
    text->SetText(pieces[1]);
    label->SetActive(true);
    // Measured after SetText, so a text 50 wide gives a label of 80 by 40.
    label->Rect().SetSize({text->PreferredWidth() + kLabelPadding, kLabelHeight});
  }
}

}  // namespace Zorvik::UI
