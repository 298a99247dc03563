#pragma once

// The asset service as the game installs it, for worlds that spawn the shipped templates
// (tests and benchmarks). Header-only, so the benchmarks can use it without the test library.

#include <memory>
#include <vector>

#include "Services/Assets/Specifics/AssetsService.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"

namespace TestSupport {

/// An asset service over the three providers: instantiate by reference, load by reference,
/// instantiate an object.
inline std::shared_ptr<Services::Assets::AssetsService> MakeAssetsService() {
  return std::make_shared<Services::Assets::AssetsService>(
      std::vector<std::shared_ptr<Services::Assets::IAssetsProvider>>{
          std::make_shared<Services::Assets::ReferenceInstantiateProvider>(),
          std::make_shared<Services::Assets::ReferenceLoadProvider>(),
          std::make_shared<Services::Assets::ObjectInstantiateProvider>()});
}

}  // namespace TestSupport
