#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

namespace shared {

// A small keyed map. Key order is unspecified; callers that need an order sort keys().
template <typename Key, typename Value>
class HashMap {
 public:
  void put(const Key& key, const Value& value) { map_[key] = value; }
  bool containsKey(const Key& key) const { return map_.find(key) != map_.end(); }
  std::optional<Value> getValue(const Key& key) const {
    const auto found = map_.find(key);
    if (found == map_.end()) {
      return std::nullopt;
    }
    return found->second;
  }
  std::vector<Key> keys() const {
    std::vector<Key> out;
    out.reserve(map_.size());
    for (const auto& entry : map_) {
      out.push_back(entry.first);
    }
    return out;
  }
  int size() const { return static_cast<int>(map_.size()); }
  void clear() { map_.clear(); }

 private:
  std::unordered_map<Key, Value> map_;
};

}  // namespace shared
