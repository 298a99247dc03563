#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Register<ISerializable>("Engine.ISerializable, Engine");
  registry.Register<Component>("Engine.Component, Engine", Bases<ISerializable>{});
  registry.Register<AudioClip>("Engine.AudioClip, Engine", Bases<ISerializable>{});
  registry.Register<AudioSource>("Engine.AudioSource, Engine", Bases<Component>{});
}

}  // namespace Engine
