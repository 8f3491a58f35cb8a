#pragma once
// Writing one of the three files the game keeps between runs.
#include <string>

// Replaces the file whole; a failure is logged and the previous file stays.
bool WriteSaveFile(const char* name, const std::string& bytes);
