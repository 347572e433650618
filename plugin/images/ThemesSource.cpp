#include "plugin/images/ThemesSource.h"

#include <mutex>

#include "platform/Files.h"
#include "platform/Text.h"
#include "plugin/images/FileStamp.h"

namespace {

constexpr DWORD kWatchedChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE |
                                  FILE_NOTIFY_CHANGE_LAST_WRITE;
constexpr DWORD kRetryMilliseconds = 5000;
// Lets a burst of changes pass before the one mark that covers them all.
constexpr DWORD kSettleMilliseconds = 1000;

bool IsImage(const DirectoryEntry& entry) {
  const std::string name = AsciiLowerCase(entry.Name);
  return !entry.IsDirectory && (name.ends_with(".bmp") || name.ends_with(".gif"));
}

ImageListing ListImages(const std::string& directory) {
  ImageListing images;
  for (const DirectoryEntry& theme : ListDirectory(directory)) {
    if (!theme.IsDirectory) continue;
    const std::string prefix = theme.Name + '\\';
    for (const DirectoryEntry& file : ListDirectory(directory + prefix))
      if (IsImage(file)) images.emplace(prefix + file.Name, FileStamp(file.Size, file.LastWrite));
  }
  return images;
}

}  // namespace

ImageListing ThemesSource::List() {
  const std::lock_guard lock(ImageCacheLock);
  if (IsImageCacheStale(ImageCacheTick, GetTickCount())) Rebuild();
  return ImageCache;
}

void ThemesSource::Rebuild() {
  // The tick is set first, so that a mark made during the listing is not overwritten.
  ImageCacheTick = GetTickCount();
  try {
    ImageCache = ListImages(directory_);
  } catch (...) {
    MarkStale();
    throw;
  }
}

void ThemesSource::Read(const std::string& key, const Reader& reader) {
  const KernelHandle file = OpenForReading(directory_ + key);
  const std::optional<FileFacts> facts = FactsOf(file);
  if (!facts) return;
  if (const ViewHandle view = MapFile(file, facts->Size))
    reader(FileStamp(facts->Size, facts->LastWrite), {static_cast<const char*>(view.Get()), facts->Size});
}

void ThemesWatchThread(ThemesSource& themes, const Signal& stopFlag) {
  while (!stopFlag.IsSet()) {
    const NotificationHandle change(FindFirstChangeNotificationA(themes.Directory().c_str(), TRUE, kWatchedChanges));
    if (!change) {
      stopFlag.Wait(kRetryMilliseconds);
      continue;
    }
    // Marking only once armed covers every change before, the directory's own creation included.
    themes.MarkStale();
    const HANDLE events[] = {stopFlag.Event(), change.Get()};
    WaitForMultipleObjects(2, events, FALSE, INFINITE);
    stopFlag.Wait(kSettleMilliseconds);
    themes.MarkStale();  // the directory may be gone, and then cannot be armed again
  }
}
