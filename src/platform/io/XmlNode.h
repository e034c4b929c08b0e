#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <vector>

namespace platform::io {

// One element of a parsed XML document: name, attributes in document order, its own character
// data (text and CDATA sections joined) and child elements. A plain value: copying copies the
// whole subtree.
class XmlNode {
 public:
  using Attribute = QPair<QString, QString>;

  XmlNode() = default;
  explicit XmlNode(QString name) : name_(std::move(name)) {}

  bool isNull() const { return name_.isEmpty(); }
  const QString& name() const { return name_; }
  void setName(const QString& name) { name_ = name; }

  const QList<Attribute>& attributes() const { return attributes_; }
  bool hasAttribute(QStringView name) const;
  QString attribute(QStringView name, const QString& defaultValue = {}) const;
  // Replaces the value of an attribute of that name, or appends it.
  void setAttribute(const QString& name, const QString& value);

  // The element's own text, without that of its children; indentation between child elements
  // is not kept.
  const QString& text() const { return text_; }
  void setText(const QString& text) { text_ = text; }
  void appendText(QStringView text) { text_ += text; }

  const std::vector<XmlNode>& children() const { return children_; }
  std::vector<XmlNode>& children() { return children_; }
  XmlNode& appendChild(XmlNode child);

  // The first child element of that name, or null; the pointer stays valid while this node and
  // its children are unchanged.
  const XmlNode* child(QStringView name) const;
  std::vector<const XmlNode*> childrenNamed(QStringView name) const;
  // Text of the first child of that name, or defaultValue when there is none.
  QString childText(QStringView name, const QString& defaultValue = {}) const;

 private:
  QString name_;
  QList<Attribute> attributes_;
  QString text_;
  std::vector<XmlNode> children_;
};

}  // namespace platform::io
