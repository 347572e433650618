#include "platform/Files.h"

namespace {

uint64_t ToNumber(FILETIME time) { return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime; }

// Where each prefix that ends in one of the separators ends. Goes by characters,
// since in a double-byte code page a backslash can be the second half of one.
std::vector<size_t> PrefixLengths(const std::string& path, std::string_view separators) {
  std::vector<size_t> lengths;
  for (const char* at = path.c_str(); *at; at = CharNextA(at))
    if (separators.find(*at) != std::string_view::npos) lengths.push_back(static_cast<size_t>(at - path.c_str()) + 1);
  return lengths;
}

KernelHandle Open(const std::string& path, DWORD access, DWORD disposition) {
  return KernelHandle(
      CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

}  // namespace

std::string ExtractFilePath(const std::string& path) {
  const std::vector<size_t> lengths = PrefixLengths(path, "\\:");
  return lengths.empty() ? std::string() : path.substr(0, lengths.back());
}

void ForceDirectories(const std::string& path) {
  const std::vector<size_t> lengths = PrefixLengths(path, "\\/");
  if (lengths.empty()) return;
  if (GetFileAttributesA(path.substr(0, lengths.back()).c_str()) != INVALID_FILE_ATTRIBUTES) return;
  for (const size_t length : lengths) CreateDirectoryA(path.substr(0, length).c_str(), nullptr);
}

std::vector<DirectoryEntry> ListDirectory(const std::string& directory) {
  std::vector<DirectoryEntry> entries;
  WIN32_FIND_DATAA found;
  const SearchHandle search(FindFirstFileA((directory + "*").c_str(), &found));
  for (bool more = static_cast<bool>(search); more; more = FindNextFileA(search.Get(), &found)) {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, found.nFileSizeLow,
                       ToNumber(found.ftLastWriteTime)});
  }
  return entries;
}

KernelHandle OpenForReading(const std::string& path) { return Open(path, GENERIC_READ, OPEN_EXISTING); }

std::optional<FileFacts> FactsOf(const KernelHandle& file) {
  BY_HANDLE_FILE_INFORMATION facts;
  if (!file || !GetFileInformationByHandle(file.Get(), &facts)) return std::nullopt;
  return FileFacts{facts.nFileSizeLow, ToNumber(facts.ftLastAccessTime), ToNumber(facts.ftLastWriteTime)};
}

ViewHandle MapFile(const KernelHandle& file, uint32_t size) {
  if (size == 0) return {};
  const KernelHandle mapping(CreateFileMappingA(file.Get(), nullptr, PAGE_READONLY, 0, size, nullptr));
  if (!mapping) return {};
  return ViewHandle(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, size));
}

std::optional<FileFacts> WriteWholeFile(const std::string& path, std::string_view bytes) {
  const KernelHandle file = Open(path, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
  DWORD written = 0;
  if (!file || !WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr) || written != bytes.size())
    return std::nullopt;
  return FactsOf(file);
}
