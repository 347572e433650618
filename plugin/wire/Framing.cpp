#include "plugin/wire/Framing.h"

#include "plugin/wire/Protocol.h"

namespace {

// Grows by half where a string would double, which keeps the peak below three times the reply.
// One large block also means that an endless reply fails while the host still has memory for itself.
void AppendSparingly(std::string& text, std::string_view more) {
  const size_t needed = text.size() + more.size();
  if (needed > text.capacity()) {
    std::string larger;
    larger.reserve(needed + needed / 2);
    larger += text;
    text.swap(larger);
  }
  text += more;
}

}  // namespace

bool LineFramer::Append(std::string_view received) {
  if (lineFeedMayFollow_ && !received.empty()) {
    if (received.front() == '\n') received.remove_prefix(1);
    lineFeedMayFollow_ = false;
  }
  pending_.erase(0, lineStart_);
  searched_ -= lineStart_;
  lineStart_ = 0;
  if (pending_.size() + received.size() > kMaxPending) return false;
  pending_ += received;
  return true;
}

std::optional<std::string_view> LineFramer::NextLine() {
  const std::string_view pending = pending_;
  const size_t end = pending.find('\r', searched_);
  if (end == std::string_view::npos) {
    searched_ = pending.size();
    return std::nullopt;
  }
  const std::string_view line = pending.substr(lineStart_, end - lineStart_);
  lineFeedMayFollow_ = end + 1 == pending.size();
  lineStart_ = searched_ = end + (pending.substr(end).starts_with(kCrLf) ? 2 : 1);
  return line;
}

std::optional<SplitLine> SplitAtFieldEnd(std::string_view line) {
  const size_t at = line.find(kFieldEnd);
  if (at == std::string_view::npos) return std::nullopt;
  return SplitLine{line.substr(0, at), line.substr(at + 1)};
}

std::string ReadReply(std::span<char> receiveBuffer, Stream& peer) {
  std::string reply;
  while (const size_t count = peer.Receive(receiveBuffer)) {
    // The CR may have been the last byte of the receive before.
    const size_t searchFrom = reply.empty() ? 0 : reply.size() - 1;
    AppendSparingly(reply, {receiveBuffer.data(), count});
    if (reply.find(kCrLf, searchFrom) != std::string::npos) return reply;
  }
  return {};
}

std::string Ask(std::string_view keyword, std::span<char> receiveBuffer, Stream& peer) {
  if (!peer.Send(Header(keyword).append(kCrLf))) return {};
  return ReadReply(receiveBuffer, peer);
}

std::string_view CutHeader(std::string_view reply) {
  const std::optional<SplitLine> split = SplitAtFieldEnd(reply);
  return split ? split->Rest : reply;
}

std::optional<std::string_view> BodyOf(std::string_view keyword, std::string_view reply) {
  const std::optional<SplitLine> split = SplitAtFieldEnd(reply);
  if (!split || split->Head != keyword) return std::nullopt;
  return split->Rest;
}
