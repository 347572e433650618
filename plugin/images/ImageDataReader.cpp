#include "plugin/images/ImageDataReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "plugin/images/FileStamp.h"
#include "plugin/wire/Protocol.h"

namespace {

constexpr size_t kBufferStep = 65535;
constexpr std::string_view kEndMark = "$\r\n";

// The part of the reply that has arrived and is not yet taken.
class HeldBytes {
 public:
  explicit HeldBytes(Stream& peer) : peer_(peer) {}

  std::string_view View() const { return {buffer_.data() + begin_, end_ - begin_}; }
  void Drop(size_t count) { begin_ += count; }

  // Receives until `count` bytes are held; false when the connection ends first, or over the limit.
  bool Await(size_t count) {
    if (count >= kImageEntryLimit) return false;
    if (View().size() < count) MakeRoom(count);
    while (View().size() < count) {
      const size_t received = peer_.Receive(std::span(buffer_).subspan(end_));
      if (received == 0) return false;
      end_ += received;
    }
    return true;
  }

  // Receives until a "#" is held at `from` or later, and gives its position.
  std::optional<size_t> AwaitFieldEnd(size_t from) {
    for (; Await(from + 1); from = View().size())
      if (const size_t at = View().find(kFieldEnd, from); at != std::string_view::npos) return at;
    return std::nullopt;
  }

  bool Discard(uint64_t count) {
    while (count > 0 && Await(1)) {
      const auto dropped = static_cast<size_t>(std::min<uint64_t>(count, View().size()));
      Drop(dropped);
      count -= dropped;
    }
    return count == 0;
  }

 private:
  void MakeRoom(size_t count) {
    if (begin_ > 0) std::copy(buffer_.data() + begin_, buffer_.data() + end_, buffer_.data());
    end_ -= begin_;
    begin_ = 0;
    if (count <= buffer_.size()) return;
    const size_t size = (count + kBufferStep - 1) / kBufferStep * kBufferStep;
    buffer_.reserve(size);
    buffer_.resize(size);
  }

  Stream& peer_;
  std::vector<char> buffer_ = std::vector<char>(kBufferStep);
  size_t begin_ = 0;
  size_t end_ = 0;
};

struct EntryHead {
  size_t NameEnd;
  size_t StampEnd;
  uint32_t Size;

  uint64_t EntryLength() const { return uint64_t{StampEnd} + 1 + Size + 1; }
};

std::string_view StampOf(std::string_view entry, size_t nameEnd, size_t stampEnd) {
  return entry.substr(nameEnd + 1, stampEnd - nameEnd - 1);
}

std::optional<EntryHead> AwaitHead(HeldBytes& held) {
  const std::optional<size_t> nameEnd = held.AwaitFieldEnd(0);
  const std::optional<size_t> stampEnd = nameEnd ? held.AwaitFieldEnd(*nameEnd + 1) : std::nullopt;
  if (!stampEnd) return std::nullopt;
  const std::optional<uint32_t> size = SizeInStamp(StampOf(held.View(), *nameEnd, *stampEnd));
  if (!size) return std::nullopt;
  return EntryHead{*nameEnd, *stampEnd, *size};
}

bool ReadEntries(HeldBytes& held, const std::function<void(const ImageEntry&)>& take) {
  // No entry is shorter than the end mark.
  while (held.Await(kEndMark.size())) {
    if (held.View().starts_with(kEndMark)) return held.View() == kEndMark;
    const std::optional<EntryHead> head = AwaitHead(held);
    if (!head) return false;
    if (head->EntryLength() < kImageEntryLimit) {
      if (!held.Await(static_cast<size_t>(head->EntryLength()))) return false;
      const std::string_view entry = held.View();
      take({entry.substr(0, head->NameEnd), StampOf(entry, head->NameEnd, head->StampEnd),
            entry.substr(head->StampEnd + 1, head->Size)});
    }
    if (!held.Discard(head->EntryLength())) return false;
  }
  return false;
}

}  // namespace

bool ReadImageData(Stream& peer, const std::function<void(const ImageEntry&)>& take) {
  HeldBytes held(peer);
  const std::string header = Header(kImageData);
  if (!held.Await(header.size())) return false;
  if (held.View().starts_with(header)) {
    held.Drop(header.size());
    return ReadEntries(held, take);
  }
  const std::string refusal = Refusal(kImageData).append(kCrLf);
  return held.Await(refusal.size()) && held.View().starts_with(refusal);
}
