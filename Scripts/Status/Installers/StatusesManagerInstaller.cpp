#include "Status/Installers/StatusesManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Basics/StatusesManager.h"

namespace Implementations::Status {

void StatusesManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  if (!_statusesConfig)
    throw std::invalid_argument("StatusesManagerInstaller: \"_statusesConfig\" names no StatusesConfig asset");
  // The manager has no initialise, post-initialise or dispose step: a plain single instance.
  builder.Register<StatusesManager>().AsSelf().WithParameter("statusesConfig", _statusesConfig.Shared());
}

void StatusesManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_statusesConfig", _statusesConfig);
  // The manager cannot run without it: refuse the content where it is authored.
  if (archive.IsReading() && !_statusesConfig)
    archive.Fail("expected \"_statusesConfig\" to name a StatusesConfig asset, found " +
                 std::string(archive.Has("_statusesConfig") ? "null" : "no member"));
}

}  // namespace Implementations::Status
