#include "platform/io/XmlNode.h"

namespace platform::io {

bool XmlNode::hasAttribute(QStringView name) const {
  for (const auto& a : attributes_) {
    if (a.first == name) return true;
  }
  return false;
}

QString XmlNode::attribute(QStringView name, const QString& defaultValue) const {
  for (const auto& a : attributes_) {
    if (a.first == name) return a.second;
  }
  return defaultValue;
}

void XmlNode::setAttribute(const QString& name, const QString& value) {
  for (auto& a : attributes_) {
    if (a.first == name) {
      a.second = value;
      return;
    }
  }
  attributes_.append({name, value});
}

XmlNode& XmlNode::appendChild(XmlNode child) {
  children_.push_back(std::move(child));
  return children_.back();
}

const XmlNode* XmlNode::child(QStringView name) const {
  for (const auto& c : children_) {
    if (c.name_ == name) return &c;
  }
  return nullptr;
}

std::vector<const XmlNode*> XmlNode::childrenNamed(QStringView name) const {
  std::vector<const XmlNode*> found;
  for (const auto& c : children_) {
    if (c.name_ == name) found.push_back(&c);
  }
  return found;
}

QString XmlNode::childText(QStringView name, const QString& defaultValue) const {
  const XmlNode* c = child(name);
  return c ? c->text_ : defaultValue;
}

}  // namespace platform::io
