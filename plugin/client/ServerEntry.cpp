#include "plugin/client/ServerEntry.h"

ServerEntry ParseServerEntry(std::string_view line) {
  ServerEntry entry;
  char lastSeparator = '\0';
  for (size_t end = 0; (end = line.find_first_of(":@")) != std::string_view::npos; line.remove_prefix(end + 1)) {
    const std::string_view token = line.substr(0, end);
    if (line[end] == '@')
      entry.Password = token;
    else if (lastSeparator == '\0')
      entry.Login = token;
    else
      entry.Server = token;
    lastSeparator = line[end];
  }
  if (const std::optional<int32_t> port = ParseInteger(line))
    entry.Port = static_cast<uint16_t>(*port);
  else if (lastSeparator == '@' && !line.empty())
    entry.Server = line;
  return entry;
}
