#include "platform/IniFile.h"

#include <stdexcept>

#include "platform/Handle.h"
#include "platform/Text.h"

namespace {

// Windows answers from a file that it cannot open as from an empty one. While this handle
// is held, nobody can take the file for themselves. A missing file gives none.
KernelHandle HoldReadable(const std::string& path) {
  KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
    throw std::runtime_error("Unable to read " + path);
  return file;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  const KernelHandle file = HoldReadable(path_);
  // Windows does not tell a value's length: one that filled the buffer may have been cut.
  for (DWORD size = 2048;; size *= 2) {
    std::string value(size, '\0');
    value.resize(
        GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value.data(), size, path_.c_str()));
    if (value.size() + 2 < size) return value;
  }
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const {
  return ParseSettingInteger(ReadString(section, key)).value_or(fallback);
}

bool TIniFile::SectionExists(const std::string& section) const {
  const KernelHandle file = HoldReadable(path_);
  char keys[64];
  return GetPrivateProfileStringA(section.c_str(), nullptr, "", keys, sizeof keys, path_.c_str()) > 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (value.size() > kMaxValueLength ||
      !WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str()))
    ThrowWriteError();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::EraseSection(const std::string& section) {
  if (!WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, path_.c_str())) ThrowWriteError();
}

void TIniFile::ThrowWriteError() const { throw std::runtime_error("Unable to write to " + path_); }
