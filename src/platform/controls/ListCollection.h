#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/display/EventDispatcher.h"

namespace platform::controls {

// The data of lists, tab bars and choices: an ordered list of items (records as QVariantMap or
// any QVariant). Every change dispatches its own event with the index concerned as data
// ("addItem", "removeItem", "replaceItem", "updateItem"; "reset" for a new whole list; "updateAll")
// and then "change". Hold it by std::shared_ptr.
class ListCollection : public display::EventDispatcher {
 public:
  static inline const QString ADD_ITEM = QStringLiteral("addItem");
  static inline const QString REMOVE_ITEM = QStringLiteral("removeItem");
  static inline const QString REPLACE_ITEM = QStringLiteral("replaceItem");
  static inline const QString UPDATE_ITEM = QStringLiteral("updateItem");
  static inline const QString UPDATE_ALL = QStringLiteral("updateAll");
  static inline const QString RESET = QStringLiteral("reset");

  ListCollection() = default;
  explicit ListCollection(QVariantList data) : data_(std::move(data)) {}
  static std::shared_ptr<ListCollection> create(QVariantList data = {}) {
    return std::make_shared<ListCollection>(std::move(data));
  }

  int length() const { return static_cast<int>(data_.size()); }
  const QVariantList& data() const { return data_; }
  void setData(QVariantList data);

  // An invalid QVariant out of range.
  QVariant getItemAt(int index) const;
  int getItemIndex(const QVariant& item) const;
  bool contains(const QVariant& item) const { return getItemIndex(item) >= 0; }

  void addItem(const QVariant& item) { addItemAt(item, length()); }
  // Indexes beyond the end append.
  void addItemAt(const QVariant& item, int index);
  void setItemAt(const QVariant& item, int index);
  // The removed item, or an invalid QVariant when out of range.
  QVariant removeItemAt(int index);
  bool removeItem(const QVariant& item);
  void removeAll();
  // Tells listeners that the item at `index` changed in place.
  void updateItemAt(int index);
  void updateAll();

 private:
  void changed(const QString& type, int index);

  QVariantList data_;
};

}  // namespace platform::controls
