/*
 * Builds a toolbox tile completely in its constructor, from one record, and places each part by
 * its measured size. Picture lookups go through a helper that turns a missing atlas or region into
 * a warning and a null texture, so one bad entry does not stop the toolbox from being built.
 */
#include "physics/view/equipment_tool/EquipmentIcon.h"

#include <QDebug>

#include "physics/AppError.h"
#include "physics/Locale.h"
#include "physics/TextureStr.h"
#include "physics/base/BaseScale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace physics::view::equipment_tool {

using platform::display::Image;
using platform::display::TextField;

namespace {

// Two failures end in null: a region absent from the atlas, and an AppError thrown by the lookup.
// Other exceptions pass through.
std::shared_ptr<platform::display::Texture> lookUp(const base::BaseSprite& sprite,
                                                   const QString& atlas, const QString& name) {
  try {
    auto texture = sprite.getTexture(atlas, name);
    if (!texture) qWarning().noquote() << "toolbox: no picture" << atlas + ":" + name;
    return texture;
  } catch (const AppError& error) {
    // The atlas itself is missing; the tile still shows and works.
    qWarning().noquote() << "toolbox:" << error.message();
    return nullptr;
  }
}

}  // namespace

QString EquipmentIcon::labelFor(const platform::io::XmlNode& entry, const QString& localeType) {
  if (localeType == Locale::EN_US) return entry.attribute(u"ename");
  if (localeType == Locale::ZH_CN) return entry.attribute(u"name");
  return {};
}

EquipmentIcon::EquipmentIcon(Record record) : dataObject(std::move(record)) {
  background = std::make_shared<base::BaseScale9Image>(
      lookUp(*this, TextureStr::TEXTURE_ATLAS1, BG_TEXTURE));
  background->setSize(W_H, W_H);
  addChild(background);

  const auto picture = lookUp(*this, TextureStr::COMMON_ATLAS, dataObject.icon);
  icon = std::make_shared<Image>(picture);
  icon->setSmoothing(true);
  icon->setTouchable(false);
  // Centred, then raised to leave room for the label: a picture of 100 x 80 goes to x 53 and y 63
  // - 30 = 33.
  icon->setPosition((W_H - icon->width()) / 2, (W_H - icon->height()) / 2 - ICON_RAISE);
  addChild(icon);

  // Shares the texture with the icon but gets no parent here; it is shown only once a gesture puts
  // it on another layer.
  dragIcon = std::make_shared<Image>(picture);
  dragIcon->setSmoothing(true);
  dragIcon->setTouchable(false);

  const bool english = Locale::TYPE == Locale::EN_US;
  label = std::make_shared<TextField>(W_H, W_H, labelFor(dataObject.xml, Locale::TYPE), LABEL_FONT,
                                      english ? 20.0 : 25.0, QColor(0xFF, 0xFF, 0xFF));
  label->setWordWrap(false);
  label->setAutoSize(platform::display::AutoSize::BothDirections);
  label->setTouchable(false);
  // Measured from the bottom edge, so a taller label grows upwards: one 30 high starts at y 206 -
  // 20 - 30 = 156.
  label->setPosition((W_H - label->width()) / 2, W_H - LABEL_BOTTOM - label->height());
  addChild(label);
}

EquipmentIcon::~EquipmentIcon() = default;

void EquipmentIcon::dispose() {
  // A lifted copy hangs on another parent, so disposing of the tile's own children would not reach
  // it.
  if (dragIcon) dragIcon->removeFromParent(true);
  BaseSprite::dispose();
}

}  // namespace physics::view::equipment_tool
