#pragma once

#include <string>

#include "story/model/NodeEnums.h"

namespace Zorvik::StoryModel {

/// One node of a chapter script, as either script form gives it. The JSON form names its keys after these fields.
struct BookNodeData {
  int paragraphId = 0;
  int number = 0;
  /// Chapter × 1000 + paragraph after the paragraph's last node; -1 ends the book, 0 gives no jump.
  int nextId = 0;
  SayEffectType sayEffect = SayEffectType::None;
  std::string content;
  int role = 0;
  /// 1 on the main role's side, 2 on the other.
  int dialguePos = 0;
  std::string optionText1;
  std::string optionText2;
  std::string optionText3;
  std::string optionText4;
  OptionType optionType = OptionType::None;
  /// A branch: "target,attribute,amount". A look: the look number, then optionally "|" and a branch target.
  std::string optionParams1;
  std::string optionParams2;
  std::string optionParams3;
  std::string optionParams4;
  /// The scene id and its day-or-night variant joined by "_".
  std::string sceneType;
  int emotion = 0;
  bool isShowBody = false;
  bool isNudeBody = false;
  ApprearancePos position = ApprearancePos::None;
  int isTempCloth = 0;
  std::string sound;
  std::string effect;
  NodeFunctionTag functionTag = NodeFunctionTag::None;
  std::string functionTagParams;
  /// Suit ids offered by a look choice, separated by ",".
  std::string suitList;
  std::string music;

  /// The four texts and parameters by option index 1 to 4; the empty text for any other index.
  const std::string& OptionText(int index) const;
  const std::string& OptionParams(int index) const;
  /// Throws an `Error` for any other index.
  std::string& OptionParams(int index);
  std::string& OptionText(int index);

  bool operator==(const BookNodeData&) const = default;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("paragraphId", paragraphId);
    ar("number", number);
    ar("nextId", nextId);
    ar("sayEffect", sayEffect);
    ar("content", content);
    ar("role", role);
    ar("dialguePos", dialguePos);
    ar("optionText1", optionText1);
    ar("optionText2", optionText2);
    ar("optionText3", optionText3);
    ar("optionText4", optionText4);
    ar("optionType", optionType);
    ar("optionParams1", optionParams1);
    ar("optionParams2", optionParams2);
    ar("optionParams3", optionParams3);
    ar("optionParams4", optionParams4);
    ar("sceneType", sceneType);
    ar("emotion", emotion);
    ar("isShowBody", isShowBody);
    ar("isNudeBody", isNudeBody);
    ar("position", position);
    ar("isTempCloth", isTempCloth);
    ar("sound", sound);
    ar("effect", effect);
    ar("functionTag", functionTag);
    ar("functionTagParams", functionTagParams);
    ar("suitList", suitList);
    ar("music", music);
  }
};

inline constexpr int kOptionCount = 4;

}  // namespace Zorvik::StoryModel
