/*
 * Passes both audio types to the registry in one template call, the clip before the source.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& registry) { RegisterTypes<AudioClip, AudioSource>(registry); }

}  // namespace Engine
