#include <gtest/gtest.h>

#include "plugin/host/Variables.h"
#include "tools/standin/Hostlist.h"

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
