#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Register<AudioClip>("Engine.AudioClip, Engine", Bases<ISerializable>{});
  RegisterComponent<AudioSource>(registry, "Engine.AudioSource, Engine", Bases<Component>{});
}

}  // namespace Engine
