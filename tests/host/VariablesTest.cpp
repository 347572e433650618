#include <gtest/gtest.h>

#include "plugin/host/Variables.h"
#include "tools/standin/Hostlist.h"

// The stand-in shares the module's header, so only this holds the numbers to Lumarek's.
static_assert(HostMenuRequest == 0x801 && HM_ADD == 0 && HM_REMOVE == 1);
static_assert(HostVariableRequest == 0x802 && HV_GET == 2 && HV_SET == 3);
static_assert(HostControlRequest == 0x803 && HC_BUSY_QUERY == 0x100000 && HC_REFRESH == 0x400 && HC_RECHECK == 0x28);
static_assert(HostListRequest == 0x807);
static_assert(HL_HOST_ENUM == 0x01 && HL_HOST_SAVE == 0x02 && HL_HOST_DELETE == 0x04 && HL_HOST_FIND == 0x08);
static_assert(HL_SUBLIST_ENUM == 0x10 && HL_SUBLIST_SAVE == 0x20 && HL_SUBLIST_EXISTS == 0x80);
static_assert(HL_LINE_GET == 0x100 && HL_LINE_PUT == 0x200 && HL_LINE_DELETE == 0x400);
static_assert(HL_AREA_ENUM == 0x800 && HL_AREA_ADD == 0x1000 && HL_AREA_DELETE == 0x2000);

TEST(Variables, ALongValueCostsASecondRequestAndALargerBuffer) {
  const std::string fits(3900, '\0');
  const std::string longer(3901, 'x');
  Hostlist list({.Hosts = {{"h", "", {{"fits", fits}, {"longer", longer}}}}});
  VariableBuffer buffer;
  EXPECT_EQ(GetHostVariable(list.AsHost(), 1, "fits", buffer), fits);
  EXPECT_EQ(GetHostVariable(list.AsHost(), 1, "missing", buffer), "");
  EXPECT_EQ(list.Requests, 2);
  EXPECT_EQ(GetHostVariable(list.AsHost(), 1, "longer", buffer), longer);
  EXPECT_EQ(list.Requests, 4);
  EXPECT_EQ(buffer.Capacity() + sizeof(VariableHead), 8193U);
}

namespace {

// A host whose value is always longer than the room by its "thread id".
int32_t LM_CALL ReportMore(uint32_t excess, uint32_t, uint32_t, uintptr_t lparam) {
  reinterpret_cast<VariableHead*>(lparam)->Length += excess;
  return 0;
}

}  // namespace

TEST(Variables, AReportedLengthIsNeverTrustedBeyondTheBuffer) {
  VariableBuffer growing;
  EXPECT_EQ(GetHostVariable({ReportMore, 1}, 1, "v", growing).size(), 3901U + 4096);
  VariableBuffer absurd;
  EXPECT_THROW(GetHostVariable({ReportMore, UINT32_MAX - 3900}, 1, "v", absurd), std::bad_alloc);
}
