#pragma once

#include <string_view>

#include "core/util/GlobalFunction.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Offers a video for a gift after a level or a finished book. Declined or watched, the game goes on from where the
/// offer interrupted it.
class AdPopBoxView final : public BaseWindow {
public:
  static constexpr int kVideoGiftId = 108;

  void SetAdPopBoxType(AdPopBoxType type);

protected:
  void Init() override;
  void OnShow() override;

private:
  void UpdateAdBtn();
  void OnAdReward(std::string_view page);
  void OnAdClose(std::string_view page);
  void CloseAndContinue();

  Ref<Node> adBtn_;
  std::string_view m_page_;
  AdPopBoxType m_type_ = AdPopBoxType::MatchScucc;
};

}  // namespace Zorvik::UI
