/*
 * Brings a serialised list of convertors into the container and gets them their dependencies.
 * `Install` registers the entries and the manager with the builder, while `Construct` uses the
 * resolver to inject the same instances.
 */
#include "Converters/Installers/ConvertorsManagerInstaller.h"

#include "Converters/Basics/ConvertorsManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Converters {

void ConvertorsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  for (const auto& convertor : _convertors)
    if (convertor) builder.RegisterInstance(convertor).As<IConvertor>();
  // The manager has no start-up or shut-down step, so it is a plain single instance.
  builder.Register<ConvertorsManager>().AsSelf();
}

void ConvertorsManagerInstaller::Construct(Engine::Resolver& resolver) {
  // The cast gives null both for an empty entry and for a convertor that takes no injection, so
  // either is passed over.
  for (const auto& convertor : _convertors)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(convertor.get())) resolver.Inject(*injectable);
}

void ConvertorsManagerInstaller::Serialize(Engine::JsonArchive& archive) { archive.Field("_convertors", _convertors); }

}  // namespace Implementations::Converters
