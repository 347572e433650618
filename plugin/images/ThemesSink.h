// The client's images: files in the Themes directory, with their stamps in the settings file.
#pragma once

#include <string>

#include "platform/IniFile.h"
#include "plugin/images/ImageSync.h"

class ThemesSink final : public ImageSink {
 public:
  // `directory` ends with a backslash.
  ThemesSink(std::string directory, TIniFile& settings) : directory_(std::move(directory)), settings_(settings) {}

  // Writes the file unless it is unchanged, here and on the server, since it was last written.
  void Store(const std::string& path, const ImageEntry& image) override;

 private:
  bool IsUpToDate(const std::string& file, const ImageEntry& image) const;

  std::string directory_;
  TIniFile& settings_;
};
