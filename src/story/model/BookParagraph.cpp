#include "story/model/BookParagraph.h"

#include <algorithm>

namespace Zorvik::StoryModel {

void BookParagraph::AddNode(std::shared_ptr<BookNode> node) {
  nodeDic[node->m_data.number] = node;
  nodeList.push_back(std::move(node));
}

void BookParagraph::Sort() {
  std::ranges::stable_sort(nodeList, {}, [](const auto& node) { return node->m_data.number; });
}

bool BookParagraph::PlayFirst() {
  currentIndex = 0;
  return Play();
}

bool BookParagraph::Play(int number) {
  const std::shared_ptr<BookNode> node = Find(number);
  if (!node) return false;
  // Announced first: a listener still sees the cursor where it was.
  node->Play();
  const auto found = std::ranges::find(nodeList, node);
  if (found != nodeList.end()) currentIndex = static_cast<int>(found - nodeList.begin());
  return true;
}

bool BookParagraph::Play() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(nodeList.size())) return false;
  // Held here: a listener may reload the chapter while the node is announced.
  const std::shared_ptr<BookNode> node = nodeList[currentIndex];
  node->Play();
  return true;
}

bool BookParagraph::PlayNext() {
  if (currentIndex < static_cast<int>(nodeList.size())) ++currentIndex;
  return Play();
}

std::shared_ptr<BookNode> BookParagraph::Find(int number) const {
  return nodeDic.ValueOr(number);
}

}  // namespace Zorvik::StoryModel
