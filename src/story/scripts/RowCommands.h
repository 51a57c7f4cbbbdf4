#pragma once

#include <string>
#include <string_view>

#include "story/model/BookNodeData.h"

namespace Zorvik::StoryScripts {

/// Decodes one row of a text-form script: its bracketed commands, then its quoted texts, the dialogue side and the
/// values carried through the block. Throws an `Error` on a number, flag or command that it cannot read.
class RowDecoder {
public:
  RowDecoder(StoryModel::BookNodeData& node, std::string& carriedScene, std::string& carriedEffect, int bookId)
      : node_(node), carriedScene_(carriedScene), carriedEffect_(carriedEffect), bookId_(bookId) {}

  void Decode(std::string_view row);

private:
  void Command(std::string_view text);
  void TwoWordCommand(std::string_view text);
  void OneWordCommand(std::string_view text);
  void Apply(std::string_view key, std::string_view value);
  void SetLookParams(ApprearancePos position, std::string_view value);
  void QuotedTexts(std::string_view row);
  void DialogueSide();
  /// Every role of this book by that name, whatever the case of its letters; the last one wins.
  void ForEachRoleNamed(std::string_view name, const auto& take) const;
  int MainRoleId() const;

  StoryModel::BookNodeData& node_;
  std::string& carriedScene_;
  std::string& carriedEffect_;
  int bookId_;
};

}  // namespace Zorvik::StoryScripts
