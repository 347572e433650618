// The client's image step.
#pragma once

#include <span>
#include <string>

#include "platform/Stream.h"
#include "plugin/images/ImageDataReader.h"

class ImageSink {
 public:
  virtual ~ImageSink() = default;
  // `path` is relative to the Themes directory, and has passed the name check.
  virtual void Store(const std::string& path, const ImageEntry& image) = 0;
};

// Fetches every image that the server lists. False when the connection is of no further use.
bool SyncImageFiles(ImageSink& images, Stream& peer, std::span<char> receiveBuffer);
