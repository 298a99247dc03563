#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Converters/Basics/IConvertor.h"

namespace Implementations::Converters {

/// Converts data objects through the configured convertors. A convertor whose source and
/// target classes are exactly those asked for wins; otherwise the first whose source is the
/// source's class or one of its bases or interfaces, and whose target is the target class or
/// one of its bases or interfaces (through `Engine::TypeRegistry`). Found convertors are cached
/// per pair; a miss is not, so it is looked up (and logged) again each time. Main thread only.
class ConvertorsManager {
 public:
  using IData = Implementations::Fundamentals::IData;

  ConvertorsManager() = default;
  explicit ConvertorsManager(std::vector<std::shared_ptr<IConvertor>> convertors);

  /// Takes every registered convertor, in registration order, and empties the cache.
  void Construct(std::vector<std::shared_ptr<IConvertor>> convertors);

  /// The source converted to `targetType`, or null. Without a convertor it logs the error
  /// "Covertor of source <Source> to target <Target> does not exist!" with short class
  /// names. `sourceData` must not be null.
  std::shared_ptr<IData> Convert(const std::shared_ptr<IData>& sourceData, std::type_index targetType);

  /// The source converted to T; null when there is no convertor or the result is not a T.
  template <class T>
  std::shared_ptr<T> Convert(const std::shared_ptr<IData>& sourceData) {
    return std::dynamic_pointer_cast<T>(Convert(sourceData, typeid(T)));
  }

 private:
  struct PairHash {
    std::size_t operator()(const std::pair<std::type_index, std::type_index>& key) const noexcept {
      return key.first.hash_code() * 31u ^ key.second.hash_code();
    }
  };

  IConvertor* FindConvertor(std::type_index source, std::type_index target);

  std::vector<std::shared_ptr<IConvertor>> _convertors;
  std::unordered_map<std::pair<std::type_index, std::type_index>, IConvertor*, PairHash> _convertorsCache;
};

}  // namespace Implementations::Converters
