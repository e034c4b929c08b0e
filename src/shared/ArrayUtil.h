#pragma once

#include <algorithm>

namespace shared {

// List helpers over any sequence container (std::vector, QList). Objects held by pointer are
// compared by identity, texts and numbers by value.
class ArrayUtil {
 public:
  ArrayUtil() = delete;

  // Empties the list in place: everyone holding this list sees it empty.
  template <class List>
  static void clear(List& list) {
    list.clear();
  }

  // A new list of the same elements in the same order; the elements are not copied deeply.
  template <class List>
  static List copyArray(const List& list) {
    return list;
  }

  template <class List, class Value>
  static bool arrayContainsValue(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  }

  // Removes the value from the list in place (every occurrence).
  template <class List, class Value>
  static void removeValueFromArray(List& list, const Value& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
  }
};

}  // namespace shared
