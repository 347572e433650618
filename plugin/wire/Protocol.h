// The words and separators of the sharing protocol. See docs/protocol.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Text.h"

inline constexpr uint16_t kDefaultPort = 1215;
inline constexpr size_t kReceiveBufferSize = 65535;

inline constexpr char kFieldEnd = '#';
inline constexpr char kRecordEnd = '$';
inline constexpr char kValueMark = '=';

inline constexpr std::string_view kListEnum = "listenum";
inline constexpr std::string_view kLineEnum = "lineenum";
inline constexpr std::string_view kAreaEnum = "areaenum";
inline constexpr std::string_view kHostEnum = "hostenum";
inline constexpr std::string_view kImageEnum = "vimgenum";
inline constexpr std::string_view kImageData = "vimgdata";

inline constexpr std::string_view kTooManyConnections = "Too many connections!\r\n";
inline constexpr std::string_view kServerNotReady = "Server not ready now. Retry later.\r\n";

// How a request, and the reply that grants it, begin.
inline std::string Header(std::string_view keyword) { return std::string(keyword) + kFieldEnd; }

// The whole reply, but for its line end, when the login may not see that kind of data.
inline std::string Refusal(std::string_view keyword) { return std::string(keyword) + kRecordEnd; }
