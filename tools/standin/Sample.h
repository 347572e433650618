// Making small networks, and describing them.
#pragma once

#include <string>
#include <string_view>

#include "tools/standin/Hostlist.h"

// Each takes its Text1 as a label.
SublistRecord MakeSublist(std::string_view name, std::string_view label = {});
LineRecord MakeLine(std::string_view sublist, std::string_view label);
AreaRecord MakeArea(std::string_view sublist, std::string_view label);

// Three sublists, "Office", "Data centre" and "Vault", each with hosts, a line and an area.
Network SampleNetwork();

// One line for each object, in the host's order.
std::string Describe(const Network& network);
