// The wire form of each hostlist record: written for the server, read for the client.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plugin/host/Records.h"
#include "plugin/wire/Fields.h"

std::string_view FormatSublist(RecordWriter& out, const SublistRecord& sublist);
SublistRecord ReadSublist(const RecordReader& in);
// Not cut to the width of the record's Name.
std::string_view ReadSublistName(const RecordReader& in);

std::string_view FormatLine(RecordWriter& out, int32_t position, const LineRecord& line);
LineRecord ReadLine(const RecordReader& in);

std::string_view FormatArea(RecordWriter& out, const AreaRecord& area);
AreaRecord ReadArea(const RecordReader& in);

// A host's record goes on with any number of metavariables, so it is written and read field by field.
inline constexpr size_t kHostNameField = 0;
inline constexpr size_t kHostAddressField = 1;
void StartHost(RecordWriter& out, const HostRecord& record);

struct Metavariable {
  std::string Name;
  std::string Value;
};
std::optional<Metavariable> ReadMetavariable(std::string_view field);
