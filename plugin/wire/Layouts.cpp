#include "plugin/wire/Layouts.h"

#include <span>

#include "plugin/wire/Escaping.h"
#include "plugin/wire/Protocol.h"

namespace {

void WriteNumbers(RecordWriter& out, std::span<const uint32_t> numbers) {
  for (const uint32_t number : numbers) out.Unsigned(number);
}

void ReadNumbers(const RecordReader& in, size_t firstField, std::span<uint32_t> numbers) {
  for (uint32_t& number : numbers) number = in.Unsigned(firstField++);
}

}  // namespace

std::string_view FormatSublist(RecordWriter& out, const SublistRecord& sublist) {
  out.Start().Text(TextOf(sublist.Name));
  out.Text(TextOf(sublist.Text1)).Text(TextOf(sublist.Text2)).Text(TextOf(sublist.Text3));
  out.Text(TextOf(sublist.Text4)).Text(TextOf(sublist.Text5));
  WriteNumbers(out, sublist.Numbers);
  return out.Finish();
}

std::string_view ReadSublistName(const RecordReader& in) { return in.Text(0); }

SublistRecord ReadSublist(const RecordReader& in) {
  SublistRecord sublist{};
  SetText(sublist.Name, ReadSublistName(in));
  SetText(sublist.Text1, in.Text(1));
  SetText(sublist.Text2, in.Text(2));
  SetText(sublist.Text3, in.Text(3));
  SetText(sublist.Text4, in.Text(4));
  SetText(sublist.Text5, in.Text(5));
  ReadNumbers(in, 6, sublist.Numbers);
  return sublist;
}

std::string_view FormatLine(RecordWriter& out, int32_t position, const LineRecord& line) {
  out.Start().Signed(position);
  WriteNumbers(out, line.NumbersA);
  WriteNumbers(out, line.NumbersB);
  out.Unsigned(line.Value1).Unsigned(line.Value2).Unsigned(line.Value3).Unsigned(line.Value4);
  out.Text(TextOf(line.Text1)).Text(TextOf(line.Text2)).Text(TextOf(line.Text3)).Text(TextOf(line.Text4));
  return out.Text(TextOf(line.SublistName)).Finish();
}

LineRecord ReadLine(const RecordReader& in) {
  LineRecord line{};
  ReadNumbers(in, 1, line.NumbersA);
  ReadNumbers(in, 33, line.NumbersB);
  line.Value1 = in.Unsigned(65);
  line.Value2 = in.Unsigned(66);
  line.Value3 = in.Unsigned(67);
  line.Value4 = in.Unsigned(68);
  SetText(line.Text1, in.Text(69));
  SetText(line.Text2, in.Text(70));
  SetText(line.Text3, in.Text(71));
  SetText(line.Text4, in.Text(72));
  SetText(line.SublistName, in.Text(73));
  return line;
}

std::string_view FormatArea(RecordWriter& out, const AreaRecord& area) {
  out.Start().Signed(area.Value1).Signed(area.Value2).Signed(area.Value3).Signed(area.Value4);
  out.Unsigned(area.Value5).Text(TextOf(area.Text1)).Text(TextOf(area.Text2));
  return out.Text(TextOf(area.SublistName)).Finish();
}

AreaRecord ReadArea(const RecordReader& in) {
  AreaRecord area{};
  area.Value1 = in.Signed(0);
  area.Value2 = in.Signed(1);
  area.Value3 = in.Signed(2);
  area.Value4 = in.Signed(3);
  area.Value5 = in.Unsigned(4);
  SetText(area.Text1, in.Text(5));
  SetText(area.Text2, in.Text(6));
  SetText(area.SublistName, in.Text(7));
  return area;
}

void StartHost(RecordWriter& out, const HostRecord& record) {
  out.Start().Text(TextOf(record.Name)).Address(TextOf(record.Address));
}

std::optional<Metavariable> ReadMetavariable(std::string_view field) {
  const size_t mark = field.find(kValueMark);
  if (mark == std::string_view::npos) return std::nullopt;
  return Metavariable{UnescapeText(field.substr(0, mark)), UnescapeText(field.substr(mark + 1))};
}
