#pragma once

#include <vector>

#include "ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// Questions and answers of the "support" table, in five tabs by genre.
class SupportView final : public BaseWindow {
private:
  void Init() override;
  void OnShow() override;

  void SelectTab(int index);
  void MarkTab(int index, bool isSelected) const;
  void RefreshList();
  void ShowAnswer(const std::string& answer) const;

  Ref<Node> scrollContent_;
  Ref<Node> scrollItemTemplate_;
  Ref<Node> answerObj_;
  Ref<Node> scrollRectObj_;
  Ref<Text> answerText_;
  std::vector<Ref<Node>> tabItems_;
  std::vector<Ref<Node>> scrollItems_;
  int currentSelectTabIndex_ = 0;
};

}  // namespace Zorvik::UI
