#pragma once

#include <QString>
#include <QVariant>

#include "platform/controls/ToggleButton.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// One row of a List: a toggle button that shows one item. The list sets its data, index and
// selection and reuses it for other items as the list scrolls, so everything it shows must
// follow from setData(). Subclasses override commitData() for their own look.
class ListItemRenderer : public ToggleButton {
  LAB_CLASS_NAME("platform.controls", ListItemRenderer)
 public:
  ListItemRenderer();

  const QVariant& data() const { return data_; }
  // Shows `item`; with `force` also when the item compares equal (it changed in place).
  void setData(const QVariant& item, bool force = false);
  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // The field of a record item used as the label.
  const QString& labelField() const { return labelField_; }
  void setLabelField(const QString& field);
  // The text for an item: its label field when it is a record, else the item as text.
  virtual QString itemToLabel(const QVariant& item) const;

 protected:
  // Called after the data changed; by default sets the label.
  virtual void commitData();

 private:
  QVariant data_;
  int index_ = -1;
  QString labelField_ = QStringLiteral("label");
};

}  // namespace platform::controls
