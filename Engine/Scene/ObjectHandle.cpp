#include "Engine/Scene/ObjectHandle.h"

#include "Engine/Scene/Detail/SlotTable.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

GameObject* ObjectHandle::Get() const { return Detail::SlotTable<GameObject>::Instance().Get({_index, _generation}); }

}  // namespace Engine
