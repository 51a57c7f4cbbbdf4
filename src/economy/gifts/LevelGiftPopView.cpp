/*
 * Tells the player which level opens the next gift. Init writes that level into the text, and both
 * buttons just close the window, which then runs the opener's action.
 */
#include "economy/gifts/LevelGiftPopView.h"

#include <fmt/format.h>

#include "core/TextEnum.h"
#include "economy/gifts/LevelGiftManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<LevelGiftPopView> kRegistration("LevelGiftPopView");

}  // namespace

void LevelGiftPopView::Init() {
  UiType = UIType::PopUp();
  BindButton("closeBtn", [this] { Close(); });
  BindButton("greatBtn", [this] { Close(); });
  // The table's text is no format string: only its placeholder is replaced.
  std::string text(TextEnum::LevelGiftPopView_Continue_Txt);
  const std::string level = std::to_string(LevelGiftManager::Instance().GetNextLevelNum());
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, level);
  FindDeep<Text>("content")->SetText(text);
}

void LevelGiftPopView::OnClose() {
  BaseWindow::OnClose();
  // The action is taken out before it runs, so closing again from inside it cannot run it twice.
  if (auto action = std::exchange(onClose, {})) action();
}

}  // namespace Zorvik::UI
