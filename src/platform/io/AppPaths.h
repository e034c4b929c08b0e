#pragma once

#include <QString>

namespace platform::io {

// The three folders the application works with, and the "app:///" addresses of install files.
// Each folder can be overridden (tests point them at temporary folders).
class AppPaths {
 public:
  static constexpr const char* kAppScheme = "app:///";

  // Read-only install files: the folder of the executable unless overridden.
  static QString appDir();
  // Private, writable storage (saved experiments, stored login, caches).
  static QString storageDir();
  // The user's documents folder.
  static QString documentsDir();

  static void setAppDir(const QString& dir);
  static void setStorageDir(const QString& dir);
  static void setDocumentsDir(const QString& dir);
  static void resetOverrides();

  static bool isAppAddress(const QString& address);
  // Turns an address into a native path: "app:///conf/a.xml" -> <appDir>/conf/a.xml; any other
  // text is taken as a native path and returned cleaned. An app address that would climb out of
  // the application folder gives the empty text.
  static QString resolve(const QString& address);
};

}  // namespace platform::io
