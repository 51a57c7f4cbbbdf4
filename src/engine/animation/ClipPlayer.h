#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/ClipRunner.h"

namespace Engine {

/// Plays clips by name, with no states or transitions.
class ClipPlayer final : public ClipRunner {
public:
  /// Under its own name, in place of an earlier clip of that name. Null is ignored.
  void AddClip(std::shared_ptr<Clip> clip);
  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

  /// From its start; without a name, the first clip. An unknown one is reported as missing and gives false.
  bool Play(std::string_view name = {});
  using ClipRunner::IsPlaying;
  bool IsPlaying(std::string_view name) const;
  /// In seconds; without a name, of the first clip. An unknown one is reported as missing and gives 0.
  float Length(std::string_view name = {}) const;

  void Describe(Fields& fields) override;

private:
  void LoadData(const XmlElement& element) override;
  void OnEnable() override;
  void Update() override { AdvanceOneFrame(); }

  std::shared_ptr<Clip> FindClip(std::string_view name) const;
  std::shared_ptr<Clip> GetClip(std::string_view name) const;

  std::vector<std::shared_ptr<Clip>> clips_;
};

}  // namespace Engine
