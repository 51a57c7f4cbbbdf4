#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

class Text;

/// Edits the text shown by the `Text` on the node `label`, and shows the node `placeholder` while it is empty. It takes
/// only the characters that the label can draw.
/// Lengths count characters.
class InputField final : public Control {
public:
  std::string GetText() const;
  /// Cut to the character limit. Emits `changed` when the text changes.
  void SetText(std::string_view text);
  /// What the `Text` on the placeholder says.
  std::string PlaceholderText() const;
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }

  void Focus();
  bool IsFocused() const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  Signal<std::string> changed;
  /// On Enter, and when it loses the focus.
  Signal<std::string> editEnded;

private:
  static constexpr int kDefaultCharacterLimit = 200;

  void React(const PointerEvent& event) override;
  void LateUpdate() override;
  void ReadKeys();
  /// Puts `replacement` in the place of `count` characters from `first` on, and the caret after it.
  void Replace(int first, int count, std::string_view replacement);
  void MoveCaret(int index);
  void MakeCaret();

  std::string text_;
  int characterLimit_ = kDefaultCharacterLimit;
  Ref<Text> label_;
  Ref<Node> placeholder_;
  Ref<Node> caret_;
  int caretIndex_ = 0;
  double blinkStart_ = 0;
};

}  // namespace Engine
