#include "Skills/Specifics/Bindings/GameplayClockBinding.h"

#include "Gameplay/Basics/GameplayTimeTracker.h"

namespace Implementations::Skills {

void GameplayClockBinding::Pause() { Gameplay::GameplayTimeTracker::Instance().Pause(); }

void GameplayClockBinding::Resume() { Gameplay::GameplayTimeTracker::Instance().Resume(); }

}  // namespace Implementations::Skills
