#pragma once
// Shared by the fuzz targets: a private scratch folder for the readers that
// take a path, and a quiet, deterministic game around them.
#include <cstddef>
#include <cstdint>
#include <string>

// A folder of this process's own, made on first use (under /dev/shm when it
// exists, so that writing the input costs little).
const std::string& ScratchFolder();

// Writes the input into `name` under the scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Makes the scratch folder the working folder (for readers of fixed names).
void EnterScratchFolder();
