/*
 * Starts the sound on enable through a task that first waits until construction has finished.
 */
#include "Audio/Specifics/AutoSingleAudioPlayer.h"

namespace Implementations::Audio {

void AutoSingleAudioPlayer::OnEnable() { PlayWhenConstructed().Forget(); }

Engine::Task<> AutoSingleAudioPlayer::PlayWhenConstructed() {
  co_await WaitConstructed();
  Play().Forget();
}

}  // namespace Implementations::Audio
