/*
 * Builds the tree of dots from a fixed table and hands them out by key. Get builds it on demand,
 * so a call after Dispose starts a new tree with counts of 0.
 */
#include "economy/dots/RedSpotManager.h"

namespace Zorvik {
namespace {

using enum RedSpotKey;

// Parents come before their children.
constexpr struct {
  RedSpotKey key;
  RedSpotKey parent;
  bool isLeaf;
} kScheme[] = {
    {HallView_TaskBtn, None, false},
    {HallView_MailBtn, None, false},
    {DailyTask_GetGift, HallView_TaskBtn, true},
    {DailyTask_GetGiftBox, HallView_TaskBtn, true},
    {DailyTask_TaskRefresh, HallView_TaskBtn, true},
    {DailyTask_Achievement, HallView_TaskBtn, false},
    {Achievement_GetReward, DailyTask_Achievement, true},
};

}  // namespace

void RedSpotManager::Init() {
  if (!dict_.empty()) return;
  for (const auto& [key, parent, isLeaf] : kScheme) {
    // A parent must already be in the map, or at() throws. Children keep its address, which
    // std::map leaves valid as it grows.
    dict_.try_emplace(key, key, isLeaf, parent == None ? nullptr : &dict_.at(parent));
  }
}

RedSpotItem& RedSpotManager::Get(RedSpotKey key) {
  Init();
  return dict_.at(key);
}

}  // namespace Zorvik
