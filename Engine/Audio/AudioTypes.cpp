#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Register<ISerializable>("Engine.ISerializable, Engine");
  registry.Register<AudioClip>("Engine.AudioClip, Engine", Bases<ISerializable>{});
}

}  // namespace Engine
