/*
 * Turns a kind and a name into a template, and a template into nodes. `Find` chooses the bundle,
 * asks the `ResourcesAssetManager` and remembers the answer; the instantiating overloads pass an
 * empty source on as an empty node.
 */
#include "core/resource/RTemplate.h"

#include "core/ConstDefine.h"
#include "core/resource/ResourcesAssetManager.h"
#include "core/util/StringUtils.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace Zorvik::Resource {
namespace {

std::string_view BundleOf(TEMPLATETYPE type, std::string_view name) {
  // These two views have a bundle of their own, apart from the rest of the UI. The names count
  // only for the type `UI`.
  const bool isNeededFirst = name == "LoadingView" || name == "ErrorView";
  switch (type) {
    case TEMPLATETYPE::Piece: return ConstDefine::PieceTemplateBundle;
    case TEMPLATETYPE::UI: return isNeededFirst ? ConstDefine::LoadingTemplateBundle : ConstDefine::UITemplateBundle;
    case TEMPLATETYPE::Effect: return ConstDefine::EffectTemplateBundle;
  }
  return {};
}

}  // namespace

Ref<Node> RTemplate::Instantiate(TEMPLATETYPE type, std::string_view name, const Ref<Node>& parent) {
  const auto source = Find(type, name);
  // Reported here because `Find` stays quiet, for callers that only want to know whether a
  // template exists.
  if (!source) Diagnostics::ReportMissing("template", name);
  return Instantiate(source, parent);
}

Ref<Node> RTemplate::Instantiate(const std::shared_ptr<Template>& source, const Ref<Node>& parent) {
  return source ? source->Instantiate(parent) : nullptr;
}

Ref<Node> RTemplate::Instantiate(const Ref<Node>& source, const Ref<Node>& parent) {
  return source ? source->Clone(parent) : nullptr;
}

std::shared_ptr<Template> RTemplate::Find(TEMPLATETYPE type, std::string_view name) {
  // The type is part of the key, so that a piece and an effect of the same name don't share an
  // entry.
  const std::string key = fmt::format("{}_{}", type, name);
  if (const auto known = allTemplates_.find(key); known != allTemplates_.end()) return known->second;
  Log::Info("load template {}", key);
  // Null is remembered too: a template asked for before its bundle has loaded stays absent until
  // `Dispose`.
  return allTemplates_[key] = ResourcesAssetManager::Instance().LoadAsset<Template>(BundleOf(type, name), name);
}

std::shared_ptr<Template> RTemplate::Load(std::string_view path, std::string_view name) {
  return Resources::Load<Template>(StringUtils::Fullname(path, name));
}

}  // namespace Zorvik::Resource
