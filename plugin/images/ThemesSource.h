// The server's images: the files one level below the Themes directory, listed through a cache.
#pragma once

#include <atomic>
#include <string>

#include "platform/Thread.h"
#include "plugin/images/ImageReplies.h"

// `builtAt` and `now` are tick counts; a `builtAt` of 0 is the mark of a change.
constexpr bool IsImageCacheStale(uint32_t builtAt, uint32_t now) {
  constexpr uint32_t kMaxAgeMilliseconds = 300'000;
  return builtAt == 0 || now < builtAt || now - builtAt > kMaxAgeMilliseconds;
}

class ThemesSource final : public ImageSource {
 public:
  // `directory` ends with a backslash.
  explicit ThemesSource(std::string directory) : directory_(std::move(directory)) {}

  ImageListing List() override;
  void Read(const std::string& key, const Reader& reader) override;

  const std::string& Directory() const { return directory_; }
  void MarkStale() { ImageCacheTick = 0; }

 private:
  void Rebuild();

  const std::string directory_;
  CriticalSection ImageCacheLock;
  ImageListing ImageCache;
  std::atomic<uint32_t> ImageCacheTick = 0;
};

// The body of the watcher thread: marks the cache stale after each change, until the stop.
void ThemesWatchThread(ThemesSource& themes, const Signal& stopFlag);
