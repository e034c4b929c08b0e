#pragma once

#include <QTransform>
#include <functional>

class QWidget;

namespace platform::controls {

// Where native overlays (the editors of text inputs) live: the widget that shows the stage, and
// the mapping from stage units to that widget's coordinates. The window wires both; without a
// host, text inputs keep their text model and make no widgets (headless tests). The host widget
// is not owned and may be destroyed at any time.
class OverlayHost {
 public:
  static void setHostWidget(QWidget* host);
  static QWidget* hostWidget();
  static bool hasHost() { return hostWidget() != nullptr; }

  // Read again every frame, so the overlays follow when the stage moves or scales.
  static void setStageToWidgetTransform(std::function<QTransform()> transform);
  static void setStageToWidgetTransform(const QTransform& transform);
  // The identity until a mapping is set.
  static QTransform stageToWidgetTransform();
};

}  // namespace platform::controls
