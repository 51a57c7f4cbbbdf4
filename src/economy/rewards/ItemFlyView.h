#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Flies icons to their counters, one start every tenth of a second, and reports each landing. It closes itself once
/// it has been idle for a while; a flight that it could not finish still reports, so that no grant waits forever.
class ItemFlyView final : public BaseWindow {
public:
  void Fly(int itemId, Vec3 startPos, Vec3 targetPos, float scale, Owner owner, std::function<void()> onComplate);
  void Fly(int itemId, Vec3 startPos, float scale, Owner owner, std::function<void()> onComplate);

  /// Where an icon of the item lands when no target is given: its counter in the hall, the coin of the level's
  /// quit panel, or else the world origin.
  static Vec3 CounterPosition(int itemId);

protected:
  void Init() override;
  void OnClose() override;
  void Update() override;

private:
  /// Runs the landing once, and only while its owner lives.
  class Landing {
  public:
    Landing(Owner owner, std::function<void()> action) : owner_(std::move(owner)), action_(std::move(action)) {}
    void Run();
    bool IsDone() const { return !action_; }

  private:
    Owner owner_;
    std::function<void()> action_;
  };

  struct Flight {
    Ref<Node> icon;
    Vec3 startPos;
    Vec3 targetPos;
    std::shared_ptr<Landing> landing;
  };

  void Launch(const Flight& flight);

  std::deque<Flight> flyItemList_;
  /// Flights queued or in the air, reported at the close if they have not landed by then.
  std::vector<std::shared_ptr<Landing>> unlanded_;
  float currentTime_ = 0;
  Timer flyTimer_;
};

}  // namespace Zorvik::UI
