// The table of control classes, by the palette page on which a form designer would offer them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "forms/Control.h"

using ComponentFactory = std::unique_ptr<TWinControl> (*)(TWinControl& owner, int id);
using PalettePage = std::map<std::string, ComponentFactory>;

inline std::map<std::string, PalettePage>& ComponentPalette() {
  static std::map<std::string, PalettePage> palette;
  return palette;
}

template <class Control>
void RegisterComponent(const std::string& page, const std::string& className) {
  ComponentPalette()[page][className] = [](TWinControl& owner, int id) -> std::unique_ptr<TWinControl> {
    return std::make_unique<Control>(owner, id);
  };
}
