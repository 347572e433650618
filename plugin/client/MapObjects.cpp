#include "plugin/client/MapObjects.h"

#include <deque>
#include <stdexcept>
#include <unordered_set>

#include "plugin/client/Leftovers.h"
#include "plugin/wire/Layouts.h"

namespace {

// The local objects outside the synchronised sublists. They are never replaced, so one that
// the server sends too would gain another copy at every synchronisation.
class KeptObjects {
 public:
  template <class Record>
  void Add(const Record& record) {
    contents_.emplace(ContentOf(record));
  }

  template <class Record>
  bool Contains(const Record& record) {
    return !contents_.empty() && contents_.contains(std::string(ContentOf(record)));
  }

 private:
  std::string_view ContentOf(const LineRecord& line) { return FormatLine(writer_, 0, line); }
  std::string_view ContentOf(const AreaRecord& area) { return FormatArea(writer_, area); }

  RecordWriter writer_;
  std::unordered_set<std::string> contents_;
};

// Writes a new list of lines over the host's.
class LineRewriter {
 public:
  LineRewriter(const Host& host, int32_t oldCount) : host_(host), oldCount_(oldCount) {}

  void Write(LineRecord& line) {
    // A line written beyond the end of a list that has shrunk would be lost.
    if (written_ < oldCount_) oldCount_ = std::min(oldCount_, host_.LineCount());
    if (written_ < oldCount_)
      host_.ReplaceLine(written_, line);
    else
      host_.AppendLine(line);
    ++written_;
  }

  void DeleteSurplus() {
    while (oldCount_ > written_) host_.DeleteLine(--oldCount_);
  }

 private:
  const Host& host_;
  int32_t oldCount_;
  int32_t written_ = 0;
};

}  // namespace

void ApplyLines(const Host& host, const SyncedSublists& synced, std::string_view body) {
  std::deque<LineRecord> keptLines;
  KeptObjects kept;
  int32_t fetched = 0;
  for (int32_t position = host.LineCount(); position > 0;) {
    const std::optional<LineRecord> line = host.Line(--position);
    if (!line) continue;
    ++fetched;
    if (synced.Contains(TextOf(line->SublistName))) continue;
    keptLines.push_back(*line);
    kept.Add(*line);
  }
  // One was fetched twice or not at all, and writing them back would double or lose it.
  if (fetched != host.LineCount()) throw std::runtime_error("The map lines changed while they were read");

  // The kept lines exist nowhere else, so they are all back in place before anything can fail.
  LineRewriter lines(host, fetched);
  for (LineRecord& line : keptLines) lines.Write(line);
  for (RecordReader record(body); record.Next();) {
    LineRecord line = ReadLine(record);
    if (synced.Contains(TextOf(line.SublistName)) || !kept.Contains(line)) lines.Write(line);
  }
  lines.DeleteSurplus();
}

void ApplyAreas(const Host& host, const SyncedSublists& synced, std::string_view body) {
  Leftovers oldAreas;
  KeptObjects kept;
  for (const AreaRecord& area : host.Areas()) {
    if (synced.Contains(TextOf(area.SublistName)))
      oldAreas.Add(area.Handle);
    else
      kept.Add(area);
  }

  for (RecordReader record(body); record.Next();) {
    AreaRecord area = ReadArea(record);
    if (!synced.Contains(TextOf(area.SublistName)) && kept.Contains(area)) continue;
    host.AddArea(area);
    oldAreas.Remove(area.Handle);
  }
  oldAreas.ForEach([&](uint32_t handle) { host.DeleteArea(handle); });
}
