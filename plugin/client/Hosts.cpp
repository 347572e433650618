#include "plugin/client/Hosts.h"

#include "plugin/client/Leftovers.h"
#include "plugin/host/Variables.h"
#include "plugin/wire/Escaping.h"
#include "plugin/wire/Layouts.h"

namespace {

// A host that is known only by its address takes the server's name.
void Save(const Host& host, HostRecord& record) {
  record.Handle = host.FindHost(record.Name);
  if (record.Handle == 0 && record.Address[0] != '\0') record.Handle = host.FindHost(record.Address);
  host.SaveHost(record);
}

void ApplyRecords(const Host& host, std::string_view body, Leftovers& notSent, VariableBuffer& buffer) {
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
      Save(host, record);
      notSent.Remove(record.Handle);
    } else if (const auto variable = ReadMetavariable(fields.Field()); variable && record.Handle != 0) {
      SetHostVariable(host, record.Handle, variable->Name, variable->Value, buffer);
    }
  }
}

}  // namespace

void ApplyHosts(const Host& host, const SyncOptions& options, const SyncedSublists& synced, std::string_view body) {
  Leftovers notSent;
  for (const HostRecord& record : host.Hosts()) notSent.Add(record.Handle);
  VariableBuffer buffer;
  ApplyRecords(host, body, notSent, buffer);
  if (!options.DeleteHostsIfNotPresent()) return;
  notSent.ForEach([&](uint32_t handle) {
    if (synced.Contains(PeekHostVariable(host, handle, kSublistVariable, buffer))) host.DeleteHost(handle);
  });
}
