/*
 * Non-template half of the registry: the header's templates turn T into a type key and call these
 * lookups, which search by type first and then by id.
 */
#include "Data/Basics/DataManager.h"

namespace Implementations::Data {

// The entry may belong to a destroyed object; GetData checks isAlive before using it.
const DataManager::Entry* DataManager::FindEntry(std::type_index type, std::string_view id) const {
  const auto byType = _datas.find(type);
  if (byType == _datas.end()) return nullptr;
  const auto entry = byType->second.find(id);
  return entry == byType->second.end() ? nullptr : &entry->second;
}

void DataManager::StoreEntry(std::type_index type, std::string_view id, Entry entry) {
  ById<Entry>& byId = _datas[type];
  if (const auto found = byId.find(id); found != byId.end())
    found->second = std::move(entry);
  else
    byId.emplace(std::string(id), std::move(entry));
}

void DataManager::EraseEntry(std::type_index type, std::string_view id) {
  const auto byType = _datas.find(type);
  if (byType == _datas.end()) return;
  if (const auto entry = byType->second.find(id); entry != byType->second.end()) byType->second.erase(entry);
}

// Callers cast the result to HandlerList<T>, which is valid because the list was added under
// typeid(T).
DataManager::HandlerListBase* DataManager::FindList(std::type_index type, std::string_view id) const {
  const auto byType = _actions.find(type);
  if (byType == _actions.end()) return nullptr;
  const auto list = byType->second.find(id);
  return list == byType->second.end() ? nullptr : list->second.get();
}

// Requires that no list exists for the pair: emplace would drop the new one and leave the returned
// reference dangling. HandlersOf searches first.
DataManager::HandlerListBase& DataManager::AddList(std::type_index type, std::string_view id,
                                                   std::unique_ptr<HandlerListBase> list) {
  HandlerListBase& added = *list;
  _actions[type].emplace(std::string(id), std::move(list));
  return added;
}

}  // namespace Implementations::Data
