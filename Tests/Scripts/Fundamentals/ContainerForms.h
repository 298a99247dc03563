#pragma once

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "Fundamentals/Basics/AttributableAsset.h"
#include "Fundamentals/Basics/AttributableAssetData.h"
#include "Fundamentals/Basics/AttributableContainer.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Components/AttributableComponent.h"
#include "Support/SceneBuilders.h"

// Every container form, made fresh for each test, so that one table of
// behaviours runs against all of them.
namespace AttributeTestKit {

class TestAsset : public Implementations::Fundamentals::AttributableAssetData {};
class TestContainerComponent : public Implementations::Fundamentals::AttributableComponent {};

/// A container component on an object of its own small world.
struct ComponentContainerWorld {
  TestSupport::SceneWorld world;
  TestContainerComponent* container = nullptr;
};

struct ContainerForm {
  std::string name;
  std::function<std::shared_ptr<Implementations::Fundamentals::IAttributable>()> make;
};

inline void PrintTo(const ContainerForm& form, std::ostream* out) { *out << form.name; }

inline std::vector<ContainerForm> ContainerForms() {
  using namespace Implementations::Fundamentals;
  return {
      {"AttributableContainer", [] { return std::make_shared<AttributableContainer>(); }},
      {"AttributableAsset", [] { return std::make_shared<TestAsset>(); }},
      {"AttributableComponent", []() -> std::shared_ptr<IAttributable> {
         auto holder = std::make_shared<ComponentContainerWorld>();
         holder->container = &holder->world.Make("Unit").AddComponent<TestContainerComponent>();
         return std::shared_ptr<IAttributable>(holder, holder->container);
       }},
  };
}

}  // namespace AttributeTestKit
