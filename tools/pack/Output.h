#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "pack/support/Files.h"
#include "pack/support/Work.h"

namespace Pack {

/// The bundle that the engine opens by itself, outside the manifest.
inline constexpr std::string_view kBuiltinBundle = "builtin";

/// What a build makes. It is collected first and written at the end.
class Output {
public:
  /// Bytes, or a file of the cache, whose name stands for its bytes.
  using Content = std::variant<std::string, Path>;

  /// These throw on a name that is taken. `place` says where the thing was written.
  void AddAsset(std::string_view bundle, std::string_view kind, const XmlElement& xml);
  void AddAsset(std::string_view bundle, const Path& entry, Content content, std::string_view place);
  void AddResource(const Path& path, const Path& file, std::string_view place);

  /// A smaller copy of an asset that another bundle holds under the same name.
  void AddCopy(std::string_view bundle, const Path& entry, Content content);

  /// Makes `folder`'s resources and bundles hold just this. A file that is right already is not touched.
  void Write(const Path& folder, Work& work) const;

private:
  using Entries = std::map<std::string, Content>;

  void Claim(Path name, std::string_view place);
  std::string ManifestText() const;

  std::map<std::string, Entries> bundles_ = {{std::string(kBuiltinBundle), {}}};
  std::map<Path, Path> resources_;
  std::map<Path, std::string> places_;
};

}  // namespace Pack
