#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/controls/ILayout.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A row (or column) of buttons, one per item, `gap` apart. Each button comes from the button
// factory (told the item and its index); the group puts the item's label on it, sets its
// enabled state and, when it is triggered, calls the item's callback and dispatches
// "triggered" with the item's index as data.
class ButtonGroup : public Control {
  LAB_CLASS_NAME("platform.controls", ButtonGroup)
 public:
  struct Item {
    QString label;
    std::function<void()> triggered;
    bool isEnabled = true;
    // Anything else the button factory needs (skin names, flags).
    QVariant data;
  };
  using ButtonFactory = std::function<std::shared_ptr<Button>(int index, const Item& item)>;

  ButtonGroup();
  ~ButtonGroup() override;

  const std::vector<Item>& dataProvider() const { return items_; }
  void setDataProvider(std::vector<Item> items);
  void setButtonFactory(ButtonFactory factory);

  LayoutDirection direction() const { return direction_; }
  void setDirection(LayoutDirection value);
  double gap() const { return gap_; }
  void setGap(double value);
  // When on, every button takes the size of the largest one (or shares the explicit length).
  bool distributeButtonSizes() const { return distribute_; }
  void setDistributeButtonSizes(bool value);

  const std::vector<std::shared_ptr<Button>>& buttons();

 protected:
  void draw() override;

 private:
  void rebuild();
  void triggered(int index);

  std::vector<Item> items_;
  ButtonFactory factory_;
  LayoutDirection direction_ = LayoutDirection::Horizontal;
  double gap_ = 0.0;
  bool distribute_ = false;
  bool buttonsInvalid_ = true;
  std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace platform::controls
