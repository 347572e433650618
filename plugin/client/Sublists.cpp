#include "plugin/client/Sublists.h"

#include "plugin/wire/Layouts.h"

namespace {

// What these numbers mean is the host's business; all others stay the local user's own.
constexpr size_t kNumbersAlwaysTaken[] = {19, 20};
constexpr size_t kNumbersTakenWhenNew[] = {11, 12, 26, 27, 28, 29, 30};
constexpr size_t kPresetNumber = 13;
constexpr uint32_t kPresetValue = 200 << 16 | 320;

void ApplySettings(const Host& host, const SublistRecord& received) {
  SublistRecord local{};
  SetText(local.Name, TextOf(received.Name));
  if (!host.LoadSublist(local)) {
    for (const size_t n : kNumbersTakenWhenNew) local.Numbers[n] = received.Numbers[n];
    local.Numbers[kPresetNumber] = kPresetValue;
  }
  for (const auto text : {&SublistRecord::Text1, &SublistRecord::Text2, &SublistRecord::Text3, &SublistRecord::Text4,
                          &SublistRecord::Text5})
    SetText(local.*text, TextOf(received.*text));
  for (const size_t n : kNumbersAlwaysTaken) local.Numbers[n] = received.Numbers[n];
  host.SaveSublist(local);
}

}  // namespace

SyncedSublists ApplySublists(const Host& host, const SyncOptions& options, std::string_view body) {
  SyncedSublists synced;
  for (RecordReader record(body); record.Next();) {
    if (options.ApplySublistsSettings()) ApplySettings(host, ReadSublist(record));
    synced.Add(ReadSublistName(record));
  }
  return synced;
}
