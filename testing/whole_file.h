// Whole files in one call, as tests need them: the bytes of a file (empty when it cannot be read) and a file
// written from bytes (replacing what was there).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport
{
std::string ReadWholeFile(const std::string& path);
std::vector<std::uint8_t> ReadWholeBytes(const std::string& path);

void WriteWholeFile(const std::string& path, const std::string& bytes);
void WriteWholeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The lines of a text file without their line ends ("\n" or "\r\n").
std::vector<std::string> ReadLines(const std::string& path);
} // namespace TestSupport
