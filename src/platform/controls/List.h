#pragma once

#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/controls/ListItemRenderer.h"
#include "platform/controls/Scroller.h"
#include "platform/display/ClassName.h"

namespace platform::controls {

// A vertically scrolling list of items from a ListCollection, one row per item, all rows of
// one height (rowHeight, else the height a renderer measures for the first item) and `gap`
// apart. It is virtual: it keeps renderers only for the rows in view, plus one, and hands a
// renderer that scrolls out to the row that scrolls in. A tap on a row selects it ("change");
// a tap that turns into a drag selects nothing.
class List : public Scroller {
  LAB_CLASS_NAME("platform.controls", List)
 public:
  using ItemRendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

  List();
  ~List() override;

  const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
  void setDataProvider(std::shared_ptr<ListCollection> data);
  void setItemRendererFactory(ItemRendererFactory factory);

  int selectedIndex() const { return selectedIndex_; }
  // -1 clears; out-of-range values clear too.
  void setSelectedIndex(int index);
  QVariant selectedItem() const;
  bool isSelectable() const { return selectable_; }
  void setIsSelectable(bool value);

  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double value);
  double gap() const { return gap_; }
  void setGap(double value);

  // The renderers in use, by row.
  std::vector<std::shared_ptr<ListItemRenderer>> activeRenderers();
  std::shared_ptr<ListItemRenderer> rendererForIndex(int index);
  // Every renderer the list has made so far (in use or waiting to be reused).
  int createdRendererCount() const { return created_; }

 protected:
  QSizeF measureContent(double visibleWidth, double visibleHeight) override;
  void layoutContent() override;

 private:
  std::shared_ptr<ListItemRenderer> takeRenderer();
  void dataChanged(const QString& type, int index);
  double rowStep() const { return effectiveRowHeight() + gap_; }
  double effectiveRowHeight() const;

  std::shared_ptr<ListCollection> data_;
  std::vector<std::pair<QString, quint64>> dataListeners_;
  ItemRendererFactory factory_;
  int selectedIndex_ = -1;
  bool selectable_ = true;
  double rowHeight_ = NaN;
  double gap_ = 0.0;
  double typicalHeight_ = 0.0;
  double typicalWidth_ = 0.0;
  bool typicalValid_ = false;
  bool refreshAll_ = true;
  std::map<int, std::shared_ptr<ListItemRenderer>> active_;
  std::vector<std::shared_ptr<ListItemRenderer>> pool_;
  int created_ = 0;
};

}  // namespace platform::controls
