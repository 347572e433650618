// What the benchmark's servers hold.
#pragma once

#include "tools/standin/Station.h"

// The login may see everything, but its lists are not empty, so that looking names up costs what it does in use.
LoginAccount BenchAccount();

// The eight metavariables that each host has, one a line.
std::string BenchVariables();

// The objects are dealt out over 20 sublists in turn.
Network BenchNetwork(size_t hosts, size_t mapObjects);

// The sends with which a server that holds `station`'s data answers the request, the closing CR LF included.
std::vector<std::string> SendsOfReply(const Station& station, const std::string& request);

std::string HostRequest();
size_t TotalSize(const std::vector<std::string>& texts);
