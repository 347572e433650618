#include "plugin/wire/Fields.h"

#include <algorithm>
#include <charconv>

#include "plugin/wire/Escaping.h"
#include "plugin/wire/Protocol.h"

namespace {

// Twice what the widest field of a record needs, even escaped. Unbounded, one huge field that is
// left over for a million empty records would take hours.
constexpr size_t kMaxSlotLength = 1024;

template <class Number>
void AppendNumber(std::string& out, Number number) {
  char digits[11];
  out.append(digits, static_cast<size_t>(std::to_chars(digits, std::end(digits), number).ptr - digits));
}

}  // namespace

RecordWriter& RecordWriter::Start() {
  text_.clear();
  return *this;
}

RecordWriter& RecordWriter::Text(std::string_view text) {
  AppendEscaped(text_, text);
  return EndField();
}

RecordWriter& RecordWriter::Address(std::string_view address) {
  AppendAddress(text_, address);
  return EndField();
}

RecordWriter& RecordWriter::Variable(std::string_view name, std::string_view value) {
  AppendEscaped(text_, name);
  text_ += kValueMark;
  return Text(value);
}

RecordWriter& RecordWriter::Unsigned(uint32_t number) {
  AppendNumber(text_, number);
  return EndField();
}

RecordWriter& RecordWriter::Signed(int32_t number) {
  AppendNumber(text_, number);
  return EndField();
}

std::string_view RecordWriter::Finish() { return text_ += kRecordEnd; }

RecordWriter& RecordWriter::EndField() {
  text_ += kFieldEnd;
  return *this;
}

FieldReader::Token FieldReader::Next() {
  const auto end = std::find_if(rest_.begin(), rest_.end(), [](char c) { return c == kFieldEnd || c == kRecordEnd; });
  if (end == rest_.end()) return Token::End;
  field_ = {rest_.begin(), end};
  rest_ = {end + 1, rest_.end()};
  fieldCount_ = *end == kFieldEnd ? fieldCount_ + 1 : 0;
  return *end == kFieldEnd ? Token::Field : Token::RecordEnd;
}

bool RecordReader::Next() {
  for (;;) {
    const FieldReader::Token token = fields_.Next();
    if (token != FieldReader::Token::Field) return token == FieldReader::Token::RecordEnd;
    std::string& slot = slots_[std::min(fields_.Index(), slots_.size() - 1)];
    slot = fields_.Field().substr(0, kMaxSlotLength);
    slot.resize(UnescapeField(slot.data()));
  }
}

uint32_t RecordReader::Unsigned(size_t field) const { return LeadingNumber(Text(field)); }
