#include "Engine/Content/AssetPtr.h"

namespace Engine::Detail {

std::string ReadAssetKey(JsonArchive& a, AssetCatalogue& catalogue) {
  const Json& j = a.Current();
  if (!j.is_object() || !j.contains("$asset") || !j["$asset"].is_string())
    a.Fail(std::string("expected an asset reference {\"$asset\": \"key\"} or null, found ") + j.type_name());
  const std::string key = j["$asset"].get<std::string>();
  if (!catalogue.Contains(key)) a.Fail("expected a key of the asset catalogue, found unknown key \"" + key + "\"");
  return key;
}

}  // namespace Engine::Detail
