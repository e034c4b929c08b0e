#pragma once

#include <QString>
#include <type_traits>

// Declares a display class's qualified name, the one records store and exact-class tests
// compare: the package path joined with "." (the C++ namespaces), "::", the class name. One line
// at the top of each class body:
//
//   class ElecWire : public BASEElectricity {
//     LAB_CLASS_NAME("experimentalApparatus.Electricity", ElecWire)
//    public:
//
// A class that leaves it out answers its base's name, so every class whose name is stored or
// compared declares its own; the class registry refuses one that does not.
#define LAB_CLASS_NAME(package, Class)                                                      \
 public:                                                                                    \
  static QString staticQualifiedClassName() { return QStringLiteral(package "::" #Class); } \
  QString qualifiedClassName() const override {                                             \
    static_assert(std::is_same_v<Class, std::remove_cvref_t<decltype(*this)>>,              \
                  "LAB_CLASS_NAME names another class");                                    \
    return staticQualifiedClassName();                                                      \
  }                                                                                         \
                                                                                            \
 private:
