// Where lines and replies end in the bytes of a connection.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Stream.h"

// Cuts what a server receives into lines. A line ends at CR; an LF right after it is dropped.
class LineFramer {
 public:
  static constexpr size_t kMaxPending = 65535;

  // False when the pending text would grow beyond its limit.
  bool Append(std::string_view received);

  // The next whole line. It lasts until the next Append.
  std::optional<std::string_view> NextLine();

 private:
  std::string pending_;
  size_t lineStart_ = 0;
  size_t searched_ = 0;
  bool lineFeedMayFollow_ = false;
};

// A line split at its first "#": keyword and arguments, or login and password.
struct SplitLine {
  std::string_view Head;
  std::string_view Rest;
};
std::optional<SplitLine> SplitAtFieldEnd(std::string_view line);

// Receives until CR LF has arrived, and returns all that came; empty when the connection ends first.
std::string ReadReply(std::span<char> receiveBuffer, Stream& peer);

// Sends a request without arguments and reads its reply; empty when either fails.
std::string Ask(std::string_view keyword, std::span<char> receiveBuffer, Stream& peer);

// What follows the reply's first "#", whatever the keyword; the whole reply when it has none.
std::string_view CutHeader(std::string_view reply);

// What follows the header; nothing unless the reply begins with this keyword's.
std::optional<std::string_view> BodyOf(std::string_view keyword, std::string_view reply);
