/*
 * Builds records and small networks for the tools and turns a network into text, one line for each
 * object. The demo compares that text with a fixed one, so a change to the sample or to the
 * wording must be made there too.
 */
#include "tools/standin/Sample.h"

namespace {

// Serves lines and areas, which both have SublistName and Text1. All other fields start as zero.
template <class Record>
Record MakeMapObject(std::string_view sublist, std::string_view label) {
  Record record{};
  SetText(record.SublistName, sublist);
  SetText(record.Text1, label);
  return record;
}

// Appends lines such as "line uplink in Office" to the caller's text.
template <class Record>
void DescribeMapObjects(std::string& text, std::string_view kind, const std::vector<Record>& records) {
  for (const Record& record : records) {
    text.append(kind).append(" ").append(TextOf(record.Text1));
    text.append(" in ").append(TextOf(record.SublistName)).append("\n");
  }
}

}  // namespace

SublistRecord MakeSublist(std::string_view name, std::string_view label) {
  SublistRecord sublist{};
  SetText(sublist.Name, name);
  SetText(sublist.Text1, label);
  return sublist;
}

LineRecord MakeLine(std::string_view sublist, std::string_view label) {
  return MakeMapObject<LineRecord>(sublist, label);
}

AreaRecord MakeArea(std::string_view sublist, std::string_view label) {
  return MakeMapObject<AreaRecord>(sublist, label);
}

// A host belongs to a sublist through its "map" variable, so "payroll" is in Vault. Only "core
// switch" has a "secret", which shows whether a variable is withheld while its host is shared.
Network SampleNetwork() {
  return {
      .Sublists = {MakeSublist("Office"), MakeSublist("Data centre"), MakeSublist("Vault")},
      .Hosts = {{"printer", "192.0.2.10", {{"map", "Office"}, {"location", "2nd floor"}}},
                {"core switch", "192.0.2.1", {{"map", "Data centre"}, {"location", "rack #1"}, {"secret", "s3cret"}}},
                {"mail", "192.0.2.25", {{"map", "Data centre"}, {"location", "rack #2"}}},
                {"payroll", "192.0.2.99", {{"map", "Vault"}, {"location", "basement"}}}},
      .Lines = {MakeLine("Office", "uplink"), MakeLine("Vault", "leased line"), MakeLine("Data centre", "backbone")},
      .Areas = {MakeArea("Office", "open space"), MakeArea("Vault", "strongroom"), MakeArea("Data centre", "hall A")},
  };
}

std::string Describe(const Network& network) {
  std::string text;
  for (const SublistRecord& sublist : network.Sublists) text.append("sublist ").append(TextOf(sublist.Name)) += '\n';
  for (const NetworkHost& host : network.Hosts) {
    text += "host " + host.Name + " at " + host.Address;
    // The map yields the variables by name, not as they were listed: "printer" shows location
    // before map.
    for (const auto& [name, value] : host.Variables) text.append(", ").append(name).append("=").append(value);
    text += '\n';
  }
  DescribeMapObjects(text, "line", network.Lines);
  DescribeMapObjects(text, "area", network.Areas);
  return text;
}
