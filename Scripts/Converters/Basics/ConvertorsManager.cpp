/*
 * Picks a convertor for a pair of runtime source class and wanted target class, then lets it do
 * the conversion. `Convert` asks `FindConvertor`, which tries the cache, then exact matches, then
 * related classes. The list owns the convertors and the cache only points into it, so the two
 * change together in `Construct`.
 */
#include "Converters/Basics/ConvertorsManager.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeRegistry.h"

namespace Implementations::Converters {

namespace {

// The class name without namespaces: the registered name's last segment, or the compiler's
// name of an unregistered class.
std::string ShortName(std::type_index type) {
  std::string full;
  if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type)) {
    full = std::string(info->ClassName());
  } else {
    int status = 0;
    // `__cxa_demangle` returns a buffer from `malloc`, so it is released with `free` rather than
    // `delete`.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    full = status == 0 && demangled ? demangled.get() : type.name();
  }
  // The last '.' or "::" outside template arguments ends the namespace.
  std::size_t start = 0;
  // The depth keeps separators inside template arguments from counting: "Game.Box<Game.Item>" sets
  // the start to 5 at the first dot, ignores the second at depth 1, and gives "Box<Game.Item>".
  int depth = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == '<')
      ++depth;
    else if (c == '>')
      --depth;
    else if (depth == 0 && c == '.')
      start = i + 1;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
      start = i + 2;
  }
  return full.substr(start);
}

}  // namespace

ConvertorsManager::ConvertorsManager(std::vector<std::shared_ptr<IConvertor>> convertors) {
  Construct(std::move(convertors));
}

void ConvertorsManager::Construct(std::vector<std::shared_ptr<IConvertor>> convertors) {
  _convertors = std::move(convertors);
  // The cached raw pointers refer to convertors of the previous list, which may have been
  // destroyed by the assignment above.
  _convertorsCache.clear();
}

std::shared_ptr<ConvertorsManager::IData> ConvertorsManager::Convert(const std::shared_ptr<IData>& sourceData,
                                                                     std::type_index targetType) {
  assert(sourceData && "Convert needs a source object");
  // The assertion vanishes when `NDEBUG` is defined; this check then still prevents dereferencing
  // null.
  if (!sourceData) return nullptr;
  // Taken from the object itself, this is its runtime class, not the `IData` it is held as.
  const std::type_index sourceType = typeid(*sourceData);
  IConvertor* convertor = FindConvertor(sourceType, targetType);
  if (convertor == nullptr) {
    Engine::Log::Error("Covertor of source " + ShortName(sourceType) + " to target " + ShortName(targetType) +
                       " does not exist!");
    return nullptr;
  }
  // A convertor may still give null for a source it does not know; that result is passed on
  // without a log entry.
  return convertor->Convert(sourceData);
}

IConvertor* ConvertorsManager::FindConvertor(std::type_index source, std::type_index target) {
  const auto key = std::make_pair(source, target);
  if (auto cached = _convertorsCache.find(key); cached != _convertorsCache.end()) return cached->second;

  IConvertor* found = nullptr;
  for (const auto& convertor : _convertors) {
    if (convertor && convertor->SourceType() == source && convertor->TargetType() == target) {
      found = convertor.get();
      break;
    }
  }
  if (found == nullptr) {
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    for (const auto& convertor : _convertors) {
      if (!convertor) continue;
      const std::type_index from = convertor->SourceType();
      const std::type_index to = convertor->TargetType();
      // List order decides here, so a convertor for a general class placed early hides later, more
      // specific ones unless they match exactly. A convertor declared for a base of the wanted
      // target is accepted too, and the typed `Convert` gives null if its result is not a T.
      if ((source == from || registry.IsA(source, from)) && (target == to || registry.IsA(target, to))) {
        found = convertor.get();
        break;
      }
    }
  }
  if (found != nullptr) _convertorsCache.emplace(key, found);
  return found;
}

}  // namespace Implementations::Converters
