/*
 * Files results under the MD5 hash of their recipe, in subfolders named after its first two
 * digits, and makes only what is missing.
 */
#include "pack/support/Cache.h"

#include "engine/base/Crypto.h"

namespace Pack {

Path Cache::PathOf(std::string_view recipe) const {
  const std::string hash = Engine::Md5Hex(recipe);
  return folder_ / hash.substr(0, 2) / hash;
}

void Cache::Ensure(const Path& file, const std::function<std::string()>& make) {
  if (!exists(file)) WriteFile(file, make());
}

}  // namespace Pack
