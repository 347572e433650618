// The image data that a client receives. No accepted name may leave Themes, no stored stamp may add
// to the settings file, and where the stream is cut makes no difference.
#include <algorithm>
#include <filesystem>

#include "plugin/images/ImageNames.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

// Resolves the path as Windows would, by other means than the name check's.
bool StaysInThemes(std::string path) {
  if (path.find_first_of(std::string_view(":\0", 2)) != std::string::npos) return false;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::erase(path, ' ');
  return (std::filesystem::path("/base/~Themes") / path).lexically_normal().string().starts_with("/base/~Themes/");
}

struct CheckingSink final : ImageSink {
  void Store(const std::string& path, const ImageEntry& image) override {
    Check(StaysInThemes(path), "an accepted name stays in Themes");
    if (IsPlainKey(image.Name) && IsFileStamp(image.Stamp)) {
      const std::string line = std::string(image.Name) + '=' + std::string(image.Stamp);
      Check(SplitLines(line).size() == 1 && line[0] != '[' && std::count(line.begin(), line.end(), '=') == 1,
            "a stamp is one key of the settings file");
    }
    Stored.emplace_back(path, image.Data);
  }

  std::vector<std::pair<std::string, std::string>> Stored;
};

CheckingSink Receive(std::string_view dataReply) {
  MemoryStream peer = CutIntoReceives("vimgenum#a#1_1-1#$\r\n~" + std::string(dataReply));
  CheckingSink sink;
  char buffer[64];
  SyncImageFiles(sink, peer, buffer);
  return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string uncut(AsText(data, size));
  std::erase(uncut, '~');
  Check(Receive(AsText(data, size)).Stored == Receive(uncut).Stored, "the cuts make no difference");
  return 0;
}
