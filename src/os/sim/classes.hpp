#pragma once
// Window classes: the program's own, and the system's "STATIC" class (lock held).
#include <string>

#include "os/sim/world.hpp"

namespace quorbin::os::sim {

// A name, or a class atom made with MAKEINTATOM.
bool is_atom(LPCWSTR name);
// The class the process registered with that instance (NULL: the program's module), else a
// system class of that name.
const WindowClass* find_class(World& w, LPCWSTR name, HINSTANCE instance, DWORD pid);
const WindowClass* class_of(World& w, const Window& win);
void install_system_classes(World& w);
// A class name or atom for the journal.
std::string class_arg(LPCWSTR name);

}  // namespace quorbin::os::sim
