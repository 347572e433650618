// A settings file. Every call goes to the file at once, and may come from any thread.
#pragma once

#include <cstdint>
#include <string>

class TIniFile {
 public:
  // Windows passes a value through a 16-bit count of UTF-16 bytes; a longer one would come back cut.
  static constexpr size_t kMaxValueLength = 32760;

  explicit TIniFile(std::string path) : path_(std::move(path)) {}

  // These throw "Unable to read <path>". A missing file or key is no error.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback = {}) const;
  int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;
  // A section without keys counts as missing.
  bool SectionExists(const std::string& section) const;

  // These throw "Unable to write to <path>". A value that is too long leaves the stored one as it is.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int32_t value);
  void EraseSection(const std::string& section);

 private:
  [[noreturn]] void ThrowWriteError() const;

  std::string path_;
};
