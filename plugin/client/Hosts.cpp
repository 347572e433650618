#include "plugin/client/Hosts.h"

#include <unordered_map>

#include "plugin/client/Leftovers.h"
#include "plugin/host/Variables.h"
#include "plugin/wire/Escaping.h"
#include "plugin/wire/Layouts.h"

namespace {

// The host's search takes a text for a name or an address alike, and gives one host. When a name
// is also some host's address, only this tells which of them has the name.
class HostNames {
 public:
  void Note(const HostRecord& record) {
    const std::string& name = names_[record.Handle] = TextOf(record.Name);
    handles_[name] = record.Handle;
  }

  // The host of that name, `found` first; 0 when there is none.
  uint32_t Confirm(uint32_t found, const std::string& name) {
    if (IsNamed(found, name)) return found;
    return IsNamed(handles_[name], name) ? handles_[name] : 0;
  }

 private:
  bool IsNamed(uint32_t handle, const std::string& name) {
    return names_[handle] == name || LowerCase(names_[handle]) == LowerCase(name);
  }

  std::unordered_map<uint32_t, std::string> names_;
  std::unordered_map<std::string, uint32_t> handles_;
};

// A host that is known only by its address takes the server's name, unless an earlier record was saved to it.
// A record without a name takes it even then: it would be added again at every run.
uint32_t Match(const Host& host, HostRecord& record, HostNames& names, const Leftovers& notSent) {
  const bool nameless = record.Name[0] == '\0';
  if (const uint32_t found = host.FindHost(record.Name)) {
    if (const uint32_t named = nameless ? found : names.Confirm(found, record.Name)) return named;
    if (notSent.Contains(found)) return found;
  }
  const uint32_t atAddress = record.Address[0] != '\0' ? host.FindHost(record.Address) : 0;
  return nameless || notSent.Contains(atAddress) ? atAddress : 0;
}

void ApplyRecords(const Host& host, std::string_view body, HostNames& names, Leftovers& notSent,
                  VariableBuffer& buffer) {
  using Token = FieldReader::Token;
  FieldReader fields(body);
  HostRecord record{};
  for (Token token = fields.Next(); token != Token::End; token = fields.Next()) {
    if (token == Token::RecordEnd) {
      if (record.Handle != 0) host.Refresh(record.Handle);
      record = {};
    } else if (fields.Index() == kHostNameField) {
      SetText(record.Name, UnescapeText(fields.Field()));
    } else if (fields.Index() == kHostAddressField) {
      SetText(record.Address, fields.Field());
      record.Handle = Match(host, record, names, notSent);
      host.SaveHost(record);
      names.Note(record);
      notSent.Remove(record.Handle);
    } else if (const auto variable = ReadMetavariable(fields.Field()); variable && record.Handle != 0) {
      SetHostVariable(host, record.Handle, variable->Name, variable->Value, buffer);
    }
  }
}

}  // namespace

void ApplyHosts(const Host& host, const SyncOptions& options, const SyncedSublists& synced, std::string_view body) {
  HostNames names;
  Leftovers notSent;
  for (const HostRecord& record : host.Hosts()) {
    names.Note(record);
    notSent.Add(record.Handle);
  }
  VariableBuffer buffer;
  ApplyRecords(host, body, names, notSent, buffer);
  if (!options.DeleteHostsIfNotPresent()) return;
  notSent.ForEach([&](uint32_t handle) {
    if (synced.Contains(PeekHostVariable(host, handle, kSublistVariable, buffer))) host.DeleteHost(handle);
  });
}
