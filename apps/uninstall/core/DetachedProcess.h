#pragma once
// Starting a program that outlives its starter: in a session of its own, with
// no terminal, no inherited files and "/" as working folder.
#include <string>
#include <vector>

// Runs `arguments[0]` (a full path) with `arguments`. True once it has been
// handed to the system; the starter does not wait for it to end.
bool StartDetached(const std::vector<std::string>& arguments);
