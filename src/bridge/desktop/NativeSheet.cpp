/*
 * Places a sheet's template on the AdTest layer and turns button presses into one lasting answer,
 * which whoever opened the sheet polls.
 */
#include "bridge/desktop/NativeSheet.h"

#include <utility>

#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "engine/ui/controls/Button.h"
#include "ui/window/UIManager.h"

namespace Zorvik {

Ref<Node> NativeSheet::Instantiate(std::string_view templateName) {
  const Ref<Node>& topLayer = UIManager::Instance().GetUILayerTransform(UILayer::AdTest);
  return RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, templateName, topLayer);
}

void NativeSheet::Awake() {
  BindAnswer("closeBtn", false);
}

void NativeSheet::Answer(bool isAccepted) {
  // The exchange returns the old flag, so a press on closeBtn after an acceptance leaves
  // isAccepted_ true.
  if (!std::exchange(isAnswered_, true)) isAccepted_ = isAccepted;
}

void NativeSheet::BindAnswer(std::string_view buttonName, bool isAccepted) {
  FindDeep<Button>(buttonName)->OnClick(*this, [this, isAccepted] {
    PlayClick();
    Answer(isAccepted);
  });
}

}  // namespace Zorvik
