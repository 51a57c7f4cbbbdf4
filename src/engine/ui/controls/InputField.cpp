/*
 * Keeps an editable UTF-8 string with a caret and mirrors it into a label. Typed text, deletions
 * and SetText all go through Replace, which filters and cuts the new text, moves the caret,
 * refreshes the label and placeholder, and then reports the change. LateUpdate makes the caret
 * node when it is first needed and blinks it, counting from the caret's last move.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/Text.h"

namespace Engine {
namespace {

const RegisterComponent<InputField> kRegistration("InputField");

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

std::u32string Printable(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  // Line breaks and tabs go too, since they lie below the space.
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  return characters;
}

}  // namespace

std::string InputField::GetText() const {
  return text_;
}

void InputField::SetText(std::string_view text) {
  Replace(0, Utf8::Length(text_), text);
}

std::string InputField::PlaceholderText() const {
  const Text* text = placeholder_ ? placeholder_->Get<Text>() : nullptr;
  return text ? text->GetText() : "";
}

void InputField::Focus() {
  EventSystem::Select(GetNode());
  MoveCaret(Utf8::Length(text_));
}

bool InputField::IsFocused() const {
  return EventSystem::Selected().Get() == &GetNode();
}

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", text_);
  fields("characterLimit", characterLimit_);
  fields("label", label_);
  fields("placeholder", placeholder_);
  fields("caret", caret_);
}

void InputField::OnFieldsChanged() {
  if (placeholder_) placeholder_->SetActive(text_.empty());
  if (!label_) return;
  // With rich text on, typed markup could be taken as formatting instead of being shown.
  label_->SetRichText(false);
  label_->SetText(text_);
}

void InputField::React(const PointerEvent& event) {
  switch (event.type) {
    case PointerEventType::Down:
      if (label_) MoveCaret(label_->CaretIndexAt(Canvas::ScreenToLocal(label_->GetNode(), event.position)));
      break;
    case PointerEventType::UpdateSelected: ReadKeys(); break;
    // The horizontal delta counts caret steps: -1 goes one character to the left. MoveCaret stops
    // it at the ends.
    case PointerEventType::Move: MoveCaret(caretIndex_ + RoundToInt(event.delta.x)); break;
    case PointerEventType::Submit:
    // Only drops the selection; `editEnded` is emitted in the Deselect case.
    case PointerEventType::Cancel: EventSystem::Select({}); break;
    case PointerEventType::Deselect: editEnded.Emit(GetText()); break;
    default: break;
  }
}

void InputField::LateUpdate() {
  // Lit in the first half of each second since the last move: the caret shows after 0.3 seconds
  // and is hidden after 0.7.
  const bool isLit = IsFocused() && std::fmod(Time::UnscaledNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  if (isLit && label_ && !caret_) MakeCaret();
  if (!caret_) return;
  caret_->SetActive(isLit);
  if (!isLit) return;
  const Rect line = label_->Caret(caretIndex_);
  caret_->Rect().SetSize({kCaretWidth, line.Height()});
  caret_->SetLocalPosition(line.Center());
}

void InputField::ReadKeys() {
  if (!Input::TypedText().empty()) Replace(caretIndex_, 0, Input::TypedText());
  // At caret 0 there is nothing before it, and an index of -1 would make the erase in Replace
  // throw. Delete needs no such check, as erasing at the very end removes nothing.
  if (Input::WasKeyPressed(Key::Backspace) && caretIndex_ > 0) Replace(caretIndex_ - 1, 1, "");
  if (Input::WasKeyPressed(Key::Delete)) Replace(caretIndex_, 1, "");
  if (Input::WasKeyPressed(Key::Home)) MoveCaret(0);
  if (Input::WasKeyPressed(Key::End)) MoveCaret(Utf8::Length(text_));
}

void InputField::Replace(int first, int count, std::string_view replacement) {
  std::u32string characters = Utf8::Decode(text_);
  characters.erase(first, count);
  // Counted after the removal, so a full text of 200 characters that loses 3 has room for 3 new
  // ones. A text already over a lowered limit gets no room rather than a negative one.
  const int room = std::max(characterLimit_ - static_cast<int>(characters.size()), 0);
  // What its label cannot draw would show as a question mark, and be kept so.
  std::u32string typed = Printable(replacement);
  if (label_) std::erase_if(typed, [this](char32_t character) { return !label_->CanDraw(character); });
  const std::u32string added = typed.substr(0, room);
  const std::string before = std::exchange(text_, Utf8::Encode(characters.insert(first, added)));
  // Needs the new `text_`, whose length bounds the caret. The signal comes last, so that handlers
  // find text, caret and label in step.
  MoveCaret(first + static_cast<int>(added.size()));
  OnFieldsChanged();
  if (text_ != before) changed.Emit(GetText());
}

void InputField::MoveCaret(int index) {
  caretIndex_ = std::clamp(index, 0, Utf8::Length(text_));
  blinkStart_ = Time::UnscaledNow();
}

void InputField::MakeCaret() {
  caret_ = Node::Create("caret", label_->GetNode());
  const Ref<Graphic> bar = caret_->Add<Graphic>();
  bar->SetColor(label_->GetColor());
  bar->SetRaycastTarget(false);
}

}  // namespace Engine
