#pragma once

#include <QByteArray>
#include <QtEndian>

namespace testsupport {

// A 16-bit mono PCM WAV file of a square tone at 8 kHz.
inline QByteArray makeWav(int durationMs) {
  const int rate = 8000;
  const int samples = rate * durationMs / 1000;
  QByteArray wav;
  const auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    wav.append(b, 4);
  };
  const auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    wav.append(b, 2);
  };
  wav += "RIFF";
  u32(36 + samples * 2);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(samples * 2);
  for (int i = 0; i < samples; ++i) u16(quint16((i % 40 < 20) ? 3000 : -3000));
  return wav;
}

}  // namespace testsupport
