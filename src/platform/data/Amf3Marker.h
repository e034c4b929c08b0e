#pragma once

#include <QtGlobal>

namespace platform::data {

// Type markers of the AMF3 format.
enum class Amf3Marker : quint8 {
  Undefined = 0x00,
  Null = 0x01,
  False = 0x02,
  True = 0x03,
  Integer = 0x04,
  Double = 0x05,
  String = 0x06,
  XmlDocument = 0x07,
  Date = 0x08,
  Array = 0x09,
  Object = 0x0A,
  Xml = 0x0B,
  ByteArray = 0x0C,
  VectorInt = 0x0D,
  VectorUInt = 0x0E,
  VectorDouble = 0x0F,
  VectorObject = 0x10,
  Dictionary = 0x11,
};

// Bounds of the format's 29-bit integers.
inline constexpr qint32 kAmf3IntMin = -(1 << 28);
inline constexpr qint32 kAmf3IntMax = (1 << 28) - 1;
inline constexpr quint32 kAmf3U29Max = (1u << 29) - 1;
// Longest length or count an inline value can state (the U29 less its flag bit).
inline constexpr qsizetype kAmf3MaxInlineLength = (1 << 28) - 1;

}  // namespace platform::data
