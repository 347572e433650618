#include "plugin/images/ThemesSink.h"

#include "platform/Files.h"
#include "platform/Guard.h"
#include "plugin/images/FileStamp.h"
#include "plugin/images/ImageNames.h"

namespace {

constexpr char kRemoteSection[] = "ImagesInfo_Remote";
constexpr char kLocalSection[] = "ImagesInfo_Local";

std::string LocalStamp(const FileFacts& facts) { return FileStamp(facts.Size, facts.LastAccess); }

}  // namespace

void ThemesSink::Store(const std::string& path, const ImageEntry& image) {
  const std::string file = directory_ + path;
  // The settings file also holds the logins, so nothing else of a server's goes into it.
  const bool keepsStamps = IsPlainKey(image.Name) && IsFileStamp(image.Stamp);
  bool upToDate = false;  // also when the stamps cannot be read
  Guarded([&] { upToDate = keepsStamps && IsUpToDate(file, image); });
  if (upToDate) return;
  ForceDirectories(file);
  const std::optional<FileFacts> written = WriteWholeFile(file, image.Data);
  if (!written || !keepsStamps) return;
  // Without its stamps the image is merely written again next time.
  Guarded([&] {
    const std::string key(image.Name);
    settings_.WriteString(kRemoteSection, key, std::string(image.Stamp));
    settings_.WriteString(kLocalSection, key, LocalStamp(*written));
  });
}

bool ThemesSink::IsUpToDate(const std::string& file, const ImageEntry& image) const {
  const std::optional<FileFacts> local = FactsOf(OpenForReading(file));
  const std::string key(image.Name);
  return local && local->Size == image.Data.size() && settings_.ReadString(kRemoteSection, key) == image.Stamp &&
         settings_.ReadString(kLocalSection, key) == LocalStamp(*local);
}
