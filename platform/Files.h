// Paths, directories and files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.h"

// The path up to and including its last "\" or ":"; empty when it has neither.
std::string ExtractFilePath(const std::string& path);

// Creates every missing directory of the path's directory part.
void ForceDirectories(const std::string& path);

struct DirectoryEntry {
  std::string Name;
  bool IsDirectory;
  uint32_t Size;  // the low 32 bits
  uint64_t LastWrite;
};

// `directory` ends with a backslash. Leaves out "." and "..".
std::vector<DirectoryEntry> ListDirectory(const std::string& directory);

struct FileFacts {
  uint32_t Size;  // the low 32 bits
  uint64_t LastAccess;
  uint64_t LastWrite;
};

// A file is opened sharing read access only, so nobody changes it meanwhile.
KernelHandle OpenForReading(const std::string& path);
std::optional<FileFacts> FactsOf(const KernelHandle& file);

// The file's first `size` bytes, read-only. No view when that fails, as it does for an empty file.
ViewHandle MapFile(const KernelHandle& file, uint32_t size);

// Creates or replaces the file. Nothing unless every byte was written.
std::optional<FileFacts> WriteWholeFile(const std::string& path, std::string_view bytes);
