/*
 * Loads the bench configuration in the constructor and answers questions from the parsed tree. The
 * getters are const and build their result anew from config_ at each call, so a caller may change
 * a returned collection without affecting the next one.
 */
#include "physics/model/ConfigProxy.h"

#include <QDebug>
#include <QVariantMap>

#include "physics/Locale.h"
#include "physics/model/vo/EyeDataVO.h"
#include "platform/controls/ListCollection.h"
#include "platform/io/XmlReader.h"
#include "sysutils/FileLoadUtil.h"

namespace physics::model {

using platform::controls::ListCollection;
using platform::io::XmlNode;

ConfigProxy::ConfigProxy() : Proxy(NAME) {
  const auto bytes = sysutils::FileLoadUtil::load(CONFIG_ADDRESS);
  if (!bytes) {
    qWarning().noquote() << "bench configuration missing:" << CONFIG_ADDRESS;
    return;
  }
  auto parsed = platform::io::XmlReader::parse(*bytes);
  if (!parsed.ok()) {
    qWarning().noquote() << QStringLiteral("bench configuration unreadable (%1, line %2): %3")
                                .arg(CONFIG_ADDRESS)
                                .arg(parsed.line)
                                .arg(parsed.error);
    return;
  }
  // Reached only after a complete parse; on the early returns config_ stays the default node, in
  // which the getters find no children.
  config_ = std::move(*parsed.root);
}

std::shared_ptr<ListCollection> ConfigProxy::getEquipmentToolTabBarCollection() const {
  auto collection = ListCollection::create();
  const XmlNode* tool = config_.child(u"equipment_tool");
  const XmlNode* labels = tool ? tool->child(u"labels") : nullptr;
  if (!labels) return collection;
  QVariantList items;
  for (const XmlNode* label : labels->childrenNamed(u"label")) {
    // The label's text is a language key, not the text to show. It is trimmed because line breaks
    // and indentation inside the XML element would otherwise become part of the key.
    items.append(QVariantMap{
        {QStringLiteral("label"), Locale::getInstance().getProperty(label->text().trimmed())}});
  }
  collection->setData(std::move(items));
  return collection;
}

QString ConfigProxy::getEquipmentToolTabBarExecCommand() const {
  const XmlNode* tool = config_.child(u"equipment_tool");
  return tool ? tool->attribute(u"execute").trimmed() : QString();
}

std::shared_ptr<ListCollection> ConfigProxy::getEyeData() const {
  const XmlNode* inner = config_.child(u"setting");
  if (!inner) return nullptr;
  const auto buttons = inner->childrenNamed(u"eye_button");
  // None and several are treated alike, so front() below has exactly one element to return.
  if (buttons.size() != 1) return nullptr;
  const XmlNode& button = *buttons.front();
  // Only the exact text "false" hides the button; "False", "0" or a missing attribute leaves it
  // visible.
  if (button.attribute(u"visible") == QLatin1String("false")) return nullptr;
  QVariantList items;
  for (const XmlNode* data : button.childrenNamed(u"data")) {
    items.append(
        vo::EyeDataVO(data->attribute(u"label"), data->attribute(u"broadCastString")).toVariant());
  }
  // A visible button without data children gives an empty collection, not null, so callers can
  // tell it from a hidden one.
  return ListCollection::create(std::move(items));
}

}  // namespace physics::model
