#include "plugin/server/Replies.h"

#include <stdexcept>

#include "plugin/host/Variables.h"
#include "plugin/wire/Escaping.h"
#include "plugin/wire/Framing.h"
#include "plugin/wire/Layouts.h"
#include "plugin/wire/Protocol.h"

namespace {

// A client deletes whatever a reply lacks, so a list that is not whole must not pass for a reply.
// `visit` gives false when a send has failed: nobody will get the rest.
template <class Record, class Visit>
void WalkWhole(Walk<Record> walk, Visit visit) {
  for (const Record& record : walk)
    if (!visit(record)) return;
  if (walk.BrokeOff()) throw std::runtime_error("The hostlist changed during a reply");
}

void SendSublists(const Host& host, const ConnectionRights& rights, Stream& peer) {
  RecordWriter out;
  if (!peer.Send(Header(kListEnum))) return;
  WalkWhole(host.Sublists(), [&](const SublistRecord& sublist) {
    return !rights.MaySeeSublist(TextOf(sublist.Name)) || peer.Send(FormatSublist(out, sublist));
  });
}

void SendLines(const Host& host, const ConnectionRights& rights, Stream& peer) {
  RecordWriter out;
  int32_t position = host.LineCount();
  if (!peer.Send(Header(kLineEnum))) return;
  int32_t fetched = 0;
  while (position > 0) {
    const std::optional<LineRecord> line = host.Line(--position);
    if (!line) continue;
    ++fetched;
    if (rights.MaySeeSublist(TextOf(line->SublistName)) && !peer.Send(FormatLine(out, position, *line))) return;
  }
  // A deletion moves the later lines down, so that one may have gone out twice.
  if (fetched > host.LineCount()) throw std::runtime_error("The map lines changed during a reply");
}

void SendAreas(const Host& host, const ConnectionRights& rights, Stream& peer) {
  RecordWriter out;
  if (!peer.Send(Header(kAreaEnum))) return;
  WalkWhole(host.Areas(), [&](const AreaRecord& area) {
    return !rights.MaySeeSublist(TextOf(area.SublistName)) || peer.Send(FormatArea(out, area));
  });
}

// The requested metavariables that the login may read, in the order in which they are sent.
std::vector<std::string> WantedVariables(const ConnectionRights& rights, std::string_view arguments) {
  SortedList wanted;
  for (const std::string_view argument : ClosedTokens(arguments, kFieldEnd)) {
    const std::string name = UnescapeText(argument);
    // The host would read such a name only in part: as another name than the one tested here.
    if (name.size() > kMaxVariableNameLength || name.find('\0') != std::string::npos) continue;
    if (rights.MayReadVariable(name)) wanted.AddUnique(name);
  }
  return {std::make_reverse_iterator(wanted.end()), std::make_reverse_iterator(wanted.begin())};
}

void SendHosts(const Host& host, const ConnectionRights& rights, std::string_view arguments, Stream& peer) {
  if (!peer.Send(Header(kHostEnum))) return;
  const std::vector<std::string> wanted = WantedVariables(rights, arguments);
  VariableBuffer buffer;
  RecordWriter out;
  std::string sublist;
  WalkWhole(host.Hosts(), [&](const HostRecord& record) {
    sublist = GetHostVariable(host, record.Handle, kSublistVariable, buffer);
    if (!rights.MaySeeSublist(sublist)) return true;
    StartHost(out, record);
    for (const std::string& name : wanted)
      out.Variable(name, name == kSublistVariable ? sublist : GetHostVariable(host, record.Handle, name, buffer));
    return peer.Send(out.Finish());
  });
}

bool IsRefused(std::string_view keyword, const ConnectionRights& rights) {
  if (keyword == kLineEnum) return !rights.Has(ShareLines);
  if (keyword == kAreaEnum) return !rights.Has(ShareAreas);
  if (keyword == kImageEnum || keyword == kImageData) return !rights.Has(ShareImages);
  return false;
}

}  // namespace

bool HandleRequest(const SharedData& data, const ConnectionRights& rights, std::string_view line, Stream& peer) {
  const std::optional<SplitLine> request = SplitAtFieldEnd(line);
  if (!request) return false;
  const auto [keyword, arguments] = *request;
  if (IsRefused(keyword, rights))
    peer.Send(Refusal(keyword));
  else if (keyword == kListEnum)
    SendSublists(data.Hostlist, rights, peer);
  else if (keyword == kLineEnum)
    SendLines(data.Hostlist, rights, peer);
  else if (keyword == kAreaEnum)
    SendAreas(data.Hostlist, rights, peer);
  else if (keyword == kHostEnum)
    SendHosts(data.Hostlist, rights, arguments, peer);
  else if (keyword == kImageEnum || keyword == kImageData)
    SendImageFiles(data.Images, peer, arguments, keyword == kImageData);
  else
    return false;
  return true;
}
