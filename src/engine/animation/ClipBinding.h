#pragma once

#include <memory>
#include <vector>

namespace Engine {

class Node;
struct Clip;

/// A clip's keys tied to the nodes and fields that they move.
class ClipBinding {
public:
  class Channel;

  /// Changes nothing yet. Nodes and fields that are not there are reported as missing; bad keys throw an `Error`.
  ClipBinding(const Clip& clip, Node& root);
  ~ClipBinding();

  void Apply(float time);
  /// Gives back what relative tracks have moved, or what all have.
  void RestoreRelative();
  void RestoreAll();

private:
  std::vector<std::unique_ptr<Channel>> channels_;
};

}  // namespace Engine
