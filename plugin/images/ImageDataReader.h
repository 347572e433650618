// Reads the reply to a request for image data. It carries raw bytes, so it is no line:
// only the size in each entry's stamp tells where that entry ends.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Stream.h"

// An entry (name, stamp, data and three "#") of this size or more is never held in memory.
inline constexpr size_t kImageEntryLimit = 10'485'345;

// The texts last for the call only.
struct ImageEntry {
  std::string_view Name;  // as received: escaped, and not checked
  std::string_view Stamp;
  std::string_view Data;
};

// Hands on each entry as soon as it is complete. An entry over the limit is
// read and discarded. False when the connection ended or the framing was lost: what follows
// on the connection can then not be taken for the next reply.
bool ReadImageData(Stream& peer, const std::function<void(const ImageEntry&)>& take);
