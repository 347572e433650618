// Writing and reading the fields and records of a reply.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Builds the text of one record after another in the same memory.
class RecordWriter {
 public:
  RecordWriter& Start();
  RecordWriter& Text(std::string_view text);
  RecordWriter& Address(std::string_view address);
  RecordWriter& Variable(std::string_view name, std::string_view value);
  RecordWriter& Unsigned(uint32_t number);
  RecordWriter& Signed(int32_t number);
  // Ends the record. The text lasts until the next Start.
  std::string_view Finish();

 private:
  RecordWriter& EndField();

  std::string text_;
};

// Steps through the body of a reply.
class FieldReader {
 public:
  enum class Token { Field, RecordEnd, End };

  explicit FieldReader(std::string_view body) : rest_(body) {}

  Token Next();
  // After Token::Field: the field, still escaped, and its number within the record.
  std::string_view Field() const { return field_; }
  size_t Index() const { return fieldCount_ - 1; }

 private:
  std::string_view rest_;
  std::string_view field_;
  size_t fieldCount_ = 0;
};

// Reads a body record by record. A field that a record lacks keeps the text that it had in the
// record before, which peers may rely on.
class RecordReader {
 public:
  explicit RecordReader(std::string_view body) : fields_(body) {}

  bool Next();
  std::string_view Text(size_t field) const { return slots_.at(field); }
  uint32_t Unsigned(size_t field) const;
  int32_t Signed(size_t field) const { return static_cast<int32_t>(Unsigned(field)); }

 private:
  FieldReader fields_;
  std::array<std::string, 128> slots_;
};
