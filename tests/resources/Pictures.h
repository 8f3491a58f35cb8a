#pragma once
// Picture files made in the tests: small BMPs of a chosen size, so a loaded
// texture's size tells which file it came from, and zlib streams of them.
#include <string>

std::string MakeBmp(int width, int height);
std::string Deflate(const std::string& bytes);
