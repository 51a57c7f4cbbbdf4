#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "economy/items/Item.h"
#include "engine/scene/Node.h"
#include "story/model/OptionType.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::StoryModel {
class BookNode;
}

namespace Zorvik::UI {

enum class OptionItemType { Default, Phone };

/// What a branch choice carries: "target,attribute,amount".
struct BranchParams {
  int target = 0;
  int attribute = 0;
  int amount = 0;
  std::vector<std::string> parts;
};

/// Nothing for a choice that lacks one of its three whole numbers.
std::optional<BranchParams> ParseBranchParams(std::string_view param);

/// The node's non-empty choice texts and parameters, in field order: the k-th text goes with the k-th parameter.
std::vector<std::string> ChoiceTexts(const StoryModel::BookNode& node);
std::vector<std::string> ChoiceParams(const StoryModel::BookNode& node);

/// Tickets that may be paid in place of `diamond`, or 0 when the choice takes diamonds only.
int TicketPrice(int diamond, bool isExchange);

/// One choice button of the reader or the phone: its wording, its price, and what one press of it does.
class OptionItem {
public:
  OptionItem(const Ref<Node>& trans, int optionIndex, OptionItemType itemType);
  /// The buttons "optionItem1" to "optionItem4" under `options`, in order.
  static std::vector<std::unique_ptr<OptionItem>> MakeAll(const Ref<Node>& options, OptionItemType itemType);

  void SetVisible(bool visible);
  void SetText(std::string_view text);
  void SetParam(StoryModel::OptionType type, std::string value, std::shared_ptr<StoryModel::BookNode> node);
  /// Also goes back to diamonds, so that a ticket chosen for an earlier choice never carries over.
  void SetPay(int diamond, int ticket, bool isHavePay);
  /// Diamonds again.
  void Reset();
  int OptionIndex() const { return optionIndex_; }
  /// As tall as its lines need.
  float PillHeight() const;

private:
  void UpateCost();
  void OnClick();
  void OnClickExchange();
  void SucceedHandle(const BranchParams& params, std::optional<Item> costType);
  void ShowFingerHint();
  void ShowClickEffect();
  void KeepHandOnScreen();
  void StopFingerHint();
  void ApplyLayout(bool isFree, bool chosenBefore);
  void FitPill();

  Ref<Node> transform_;
  Ref<Text> textComponent_;
  Ref<Image> bg_;
  Ref<Node> costObj_;
  Ref<Image> icon_;
  Ref<Text> costText_;
  Ref<Node> exchangeBtn_;
  Ref<Node> paidObj_;
  Ref<Node> effectObj_;
  Ref<Node> effectObj2_;
  Ref<Node> clickEffect_;
  StoryModel::OptionType optionType_ = StoryModel::OptionType::None;
  std::string param_;
  std::shared_ptr<StoryModel::BookNode> node_;
  int optionIndex_ = 0;
  int diamond_ = 0;
  int ticket_ = 0;
  bool isDiammond_ = true;
  bool isStopClickEffect_ = false;
};

}  // namespace Zorvik::UI
