#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// "CHOOSE YOUR STORY": the books meant to be read first, each a card that starts its book. Only the first pick in a
/// run counts.
class ChooseBookView final : public BaseWindow {
public:
  /// Types the text into the label in a time that grows with it.
  static Routine PlayDialogue(std::string str, Ref<Text> component);

protected:
  void Init() override;
  void OnShow() override;

private:
  void AddCard(int bookId);

  Ref<Node> scrollContent_;
  Ref<Node> templateItem_;
  std::vector<Ref<Node>> itemList_;
};

}  // namespace Zorvik::UI
