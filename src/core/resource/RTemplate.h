#pragma once

#include <memory>
#include <string_view>

#include "core/singleton/Singleton.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace Engine {
class Template;
}

namespace Zorvik::Resource {

ENGINE_ENUM(TEMPLATETYPE, Piece, UI, Effect);

/// Makes nodes from templates, which it remembers until the scene changes.
class RTemplate final : public Singleton<RTemplate> {
public:
  /// Empty, and reported as missing, when there is no such template.
  Ref<Node> Instantiate(TEMPLATETYPE type, std::string_view name, const Ref<Node>& parent = {});
  /// Empty for none. The copy keeps the original's local place.
  static Ref<Node> Instantiate(const std::shared_ptr<Template>& source, const Ref<Node>& parent = {});
  static Ref<Node> Instantiate(const Ref<Node>& source, const Ref<Node>& parent = {});

  /// Null, quietly, when there is none.
  std::shared_ptr<Template> Find(TEMPLATETYPE type, std::string_view name);
  /// From the loose resources, uncached.
  static std::shared_ptr<Template> Load(std::string_view path, std::string_view name);

  void Dispose() { allTemplates_.clear(); }

private:
  StringMap<std::shared_ptr<Template>> allTemplates_;
};

}  // namespace Zorvik::Resource
