#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/ILayout.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A row (or column) of tabs, one toggle button per item of a ListCollection, exactly one of
// them selected while there are items. Each tab comes from the tab factory (told the tab's
// index, so the first tab may look different) and shows the item's label field; an item whose
// "isEnabled" is false gives a disabled tab. A tap on a tab selects it. Giving items to an
// empty selection selects the first; "change" is dispatched once per change of the selected
// index. With an explicit width (height for a column) the tabs share it equally, gaps apart.
class TabBar : public Control {
  LAB_CLASS_NAME("platform.controls", TabBar)
 public:
  using TabFactory = std::function<std::shared_ptr<ToggleButton>(int index)>;

  TabBar();
  ~TabBar() override;

  const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
  void setDataProvider(std::shared_ptr<ListCollection> data);
  void setTabFactory(TabFactory factory);
  const QString& labelField() const { return labelField_; }
  void setLabelField(const QString& field);

  LayoutDirection direction() const { return direction_; }
  void setDirection(LayoutDirection value);
  double gap() const { return gap_; }
  void setGap(double value);
  bool distributeTabSizes() const { return distribute_; }
  void setDistributeTabSizes(bool value);

  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  QVariant selectedItem() const;

  // The tabs, in item order (made on validation).
  const std::vector<std::shared_ptr<ToggleButton>>& tabs();

 protected:
  void draw() override;

 private:
  void rebuildTabs();
  void dataChanged();

  std::shared_ptr<ListCollection> data_;
  quint64 dataListener_ = 0;
  TabFactory factory_;
  QString labelField_ = QStringLiteral("label");
  LayoutDirection direction_ = LayoutDirection::Horizontal;
  double gap_ = 0.0;
  bool distribute_ = true;
  int selectedIndex_ = -1;
  bool tabsInvalid_ = true;
  std::vector<std::shared_ptr<ToggleButton>> tabs_;
};

}  // namespace platform::controls
