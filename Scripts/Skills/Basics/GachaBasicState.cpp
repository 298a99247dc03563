/*
 * Shuffles a drawn selection and passes it to the level-up screen, if one is set.
 */
#include "Skills/Basics/GachaBasicState.h"

#include "Engine/Core/Random.h"
#include "Skills/Basics/ILevelupScreen.h"
#include "Skills/Basics/LoadGachaState.h"

namespace Implementations::Skills {

void GachaBasicState::Enter(std::vector<std::shared_ptr<SkillInfo>> selection) {
  // The selection is a by-value copy, so the caller's order stays unchanged.
  LoadGachaState::Shuffle(selection, Engine::Random::Global());
  if (_services->levelupScreen != nullptr) _services->levelupScreen->Initialize(selection);
}

}  // namespace Implementations::Skills
