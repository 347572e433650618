// The replies that a client receives. What is not synchronised must survive them.
#include <algorithm>

#include "tests/fuzz/Fuzzing.h"
#include "tools/standin/Sample.h"

namespace {

// No reply can name it, since no reply can hold a "~".
constexpr std::string_view kPrivate = "~private";

template <class Record>
bool HoldsOnePrivate(const std::vector<Record>& records) {
  return std::count_if(records.begin(), records.end(),
                       [](const Record& record) { return TextOf(record.SublistName) == kPrivate; }) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const NetworkHost privateHost{"~host", "~address", {{"map", std::string(kPrivate)}}};
  const Network before{{MakeSublist("lan")},
                       {privateHost, {"a", "1", {{"map", "lan"}}}},
                       {MakeLine("lan", ""), MakeLine(kPrivate, ""), MakeLine("", "")},
                       {MakeArea("lan", ""), MakeArea(kPrivate, ""), MakeArea("", "")}};
  const Hostlist list(before);
  MemoryImages images;
  FixedOptions options;
  options.Map = options.Images = true;
  MemoryStream peer = CutIntoReceives(AsText(data, size));
  char buffer[4096];
  const bool succeeded = RunExchange({list.AsHost(), images, options}, {}, buffer, peer);

  const Network after = list.Contents();
  Check(succeeded || after.Hosts == before.Hosts, "a failed exchange changes no host");
  Check(after.Hosts.at(0) == privateHost && HoldsOnePrivate(after.Lines) && HoldsOnePrivate(after.Areas),
        "other sublists stay as they are");
  return 0;
}
