// The server's side of the two image requests.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/SortedList.h"
#include "platform/Stream.h"

// Each image's key ("subdirectory\file") with its FileStamp.
using ImageListing = std::map<std::string, std::string, LessIgnoringCase>;

// The images on offer. Several connection threads use it at once.
class ImageSource {
 public:
  using Reader = std::function<void(std::string_view stamp, std::string_view bytes)>;

  virtual ~ImageSource() = default;
  virtual ImageListing List() = 0;
  // Hands the file, as it is now, to `reader`; does nothing when it cannot be read or is empty.
  virtual void Read(const std::string& key, const Reader& reader) = 0;
};

// Sends the list of images or, with `withData`, those that the arguments name; without the closing CR LF.
void SendImageFiles(ImageSource& images, Stream& peer, std::string_view arguments, bool withData);
