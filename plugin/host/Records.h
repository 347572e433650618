// The hostlist's records. Their layout is the host's; what most fields mean is its business too.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A text field up to its NUL.
template <size_t Width>
std::string_view TextOf(const char (&field)[Width]) {
  return {field, static_cast<size_t>(std::find(field, field + Width, '\0') - field)};
}

// Cuts the text to what the field can hold with its NUL, and zero-fills the rest.
template <size_t Width>
void SetText(char (&field)[Width], std::string_view text) {
  text = text.substr(0, std::min(text.find('\0'), Width - 1));
  std::fill(std::copy(text.begin(), text.end(), field), field + Width, '\0');
}

struct SublistRecord {
  char Name[128];
  char Text1[128], Text2[128], Text3[128], Text4[128], Text5[128];
  uint32_t Numbers[32];
  uint32_t Handle, NextHandle;
  char Reserved[512];
};
static_assert(sizeof(SublistRecord) == 1416);
static_assert(offsetof(SublistRecord, Text1) == 128 && offsetof(SublistRecord, Text2) == 256);
static_assert(offsetof(SublistRecord, Text3) == 384 && offsetof(SublistRecord, Text4) == 512);
static_assert(offsetof(SublistRecord, Text5) == 640 && offsetof(SublistRecord, Numbers) == 768);
static_assert(offsetof(SublistRecord, Handle) == 896 && offsetof(SublistRecord, NextHandle) == 900);

// Map lines have no handles: the host knows them by position.
struct LineRecord {
  int32_t Index;
  uint32_t NumbersA[32], NumbersB[32];
  uint32_t Value1, Value2, Value3, Value4;
  char Text1[128], Text2[128], Text3[128], Text4[128];
  char SublistName[128];
  char Reserved[512];
};
static_assert(sizeof(LineRecord) == 1428);
static_assert(offsetof(LineRecord, NumbersA) == 4 && offsetof(LineRecord, NumbersB) == 132);
static_assert(offsetof(LineRecord, Value1) == 260 && offsetof(LineRecord, Value2) == 264);
static_assert(offsetof(LineRecord, Value3) == 268 && offsetof(LineRecord, Value4) == 272);
static_assert(offsetof(LineRecord, Text1) == 276 && offsetof(LineRecord, Text2) == 404);
static_assert(offsetof(LineRecord, Text3) == 532 && offsetof(LineRecord, Text4) == 660);
static_assert(offsetof(LineRecord, SublistName) == 788 && offsetof(LineRecord, Reserved) == 916);

struct AreaRecord {
  int32_t Value1, Value2, Value3, Value4;
  uint32_t Value5;
  char Text1[256], Text2[256];
  char SublistName[128];
  uint32_t Handle, NextHandle;
  char Reserved[512];
};
static_assert(sizeof(AreaRecord) == 1180);
static_assert(offsetof(AreaRecord, Value2) == 4 && offsetof(AreaRecord, Value3) == 8);
static_assert(offsetof(AreaRecord, Value4) == 12 && offsetof(AreaRecord, Value5) == 16);
static_assert(offsetof(AreaRecord, Text1) == 20 && offsetof(AreaRecord, Text2) == 276);
static_assert(offsetof(AreaRecord, SublistName) == 532);
static_assert(offsetof(AreaRecord, Handle) == 660 && offsetof(AreaRecord, NextHandle) == 664);

#pragma pack(push, 1)
struct HostRecord {
  char Name[128];
  char Address[64];
  uint32_t Handle, NextHandle;
  char Reserved[21];
};
#pragma pack(pop)
static_assert(sizeof(HostRecord) == 221);
static_assert(offsetof(HostRecord, Address) == 128);
static_assert(offsetof(HostRecord, Handle) == 192 && offsetof(HostRecord, NextHandle) == 196);

// The start of a metavariable request. The value's bytes follow it, without a NUL.
struct VariableHead {
  uint32_t HostHandle;
  char Reserved[124];
  char Name[64];
  uint32_t Length;  // HV_GET: the room for the value going in, its full length coming out
};
static_assert(sizeof(VariableHead) == 196);
static_assert(offsetof(VariableHead, Name) == 128 && offsetof(VariableHead, Length) == 192);
