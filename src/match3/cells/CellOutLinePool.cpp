/*
 * Lends out hint glows and takes them back, so that showing a hint seldom has to build one. `Init`
 * fills a queue per key under an inactive root, `Spawn` takes from the front and makes one more
 * when a queue is empty, and `Despawn` puts it at the back.
 */
#include "match3/cells/CellOutLinePool.h"

#include "core/resource/RTemplate.h"
#include "match3/cells/CellOutLine.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kOutLinesPerColor = 5;

}  // namespace

// Only plain pieces are told apart by colour, so a tool of any colour finds the queue that `Init`
// filled under `none`.
CellOutLinePool::Key CellOutLinePool::KeyOf(CellType cellType, ColorType color) {
  return {cellType, cellType == CellType::normal ? color : ColorType::none};
}

void CellOutLinePool::Init() {
  Dispose();
  root_ = Node::Create("CellOutLinePool");
  // Whatever is parented here is hidden, so returning an outline needs no switch of its own.
  root_->SetActive(false);
  for (int color = 0; color < kColorCount; ++color) {
    for (int i = 0; i < kOutLinesPerColor; ++i) Add({CellType::normal, static_cast<ColorType>(color)});
  }
  for (const CellType type : EnumValues<CellType>()) {
    if (IsTool(type)) Add({type, ColorType::none});
  }
}

void CellOutLinePool::Add(Key key) {
  const Ref<Node> node = RTemplate::Instance().Instantiate(TEMPLATETYPE::Effect, "effect_normal_out_line", root_);
  const Ref<CellOutLine> outLine = node->Add<CellOutLine>();
  outLine->Init(key.first, key.second);
  all_.push_back(outLine);
  free_[key].push_back(outLine);
}

Ref<CellOutLine> CellOutLinePool::Spawn(CellType cellType, ColorType color, const Ref<Node>& parent) {
  if (!root_ || (cellType == CellType::normal && !IsColor(color))) return {};
  const Key key = KeyOf(cellType, color);
  auto& waiting = free_[key];
  if (waiting.empty()) Add(key);
  const Ref<CellOutLine> outLine = waiting.front();
  waiting.pop_front();
  outLine->Reset();
  if (parent) outLine->SetParent(parent);
  return outLine;
}

void CellOutLinePool::Despawn(const Ref<CellOutLine>& outLine) {
  if (!outLine || !root_) return;
  outLine->SetParent(root_);
  auto& waiting = free_[KeyOf(outLine->GetCellType(), outLine->GetColorType())];
  // A second return of the same outline must not queue it twice, or two hints would share it.
  if (std::ranges::find(waiting, outLine) == waiting.end()) waiting.push_back(outLine);
}

void CellOutLinePool::Dispose() {
  // Outlines on show hang under other nodes, so destroying the root alone would miss them.
  for (const Ref<CellOutLine>& outLine : std::exchange(all_, {})) {
    if (outLine) outLine->GetNode().Destroy();
  }
  free_.clear();
  if (root_) root_->Destroy();
}

}  // namespace Zorvik::Match3Core
