#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace physics::interfaces {

// A tree-linked composite apparatus: its parts follow it and are raised with it as one tree.
// The bench uses only treeParent, getElements and the type test.
class ITree {
 public:
  virtual ~ITree() = default;

  // None for the root.
  virtual std::shared_ptr<ITree> treeParent() const = 0;
  virtual void setTreeParent(const std::shared_ptr<ITree>& parent) = 0;
  virtual void addElement(const std::shared_ptr<ITree>& element) = 0;
  virtual void addElementAt(const std::shared_ptr<ITree>& element, int index) = 0;
  virtual void removeElement(const std::shared_ptr<ITree>& element) = 0;
  virtual bool hasElement(const std::shared_ptr<ITree>& element) const = 0;
  // The direct elements, in order.
  virtual std::vector<std::shared_ptr<ITree>> getElements() const = 0;
  virtual void addOffsetXY(double dx, double dy, double extra = 0, const QVariant& data = {}) = 0;
  virtual bool isEmpty() const = 0;
  virtual void addElementWithOffset(const std::shared_ptr<ITree>& element, double dx, double dy,
                                    double extra = 0, const QVariant& data = {}) = 0;
  // The elements below the current root whose class has this qualified name.
  virtual std::vector<std::shared_ptr<ITree>> getElementsFromCurrentRoot(
      const QString& qualifiedClassName) const = 0;
  virtual bool freezz() const = 0;
  virtual void setFreezz(bool value) = 0;
};

}  // namespace physics::interfaces
