// place_file_writer <plain text file> <enciphered file>
//
// Writes the enciphered place-coordinate file that the light dialog reads back as the plain file's text. Line ends
// at the end of the plain file are left out, so that the last line is the last town.
#include "platform/basilo/place_file_cipher.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: place_file_writer <plain text file> <enciphered file>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "place_file_writer: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    {
        text.pop_back();
    }
    const auto file = EncipherPlaceText(text, kPlaceFileDefaultKey);
    if (!file)
    {
        std::fprintf(stderr, "place_file_writer: %s holds a NUL byte\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
    if (!out.flush())
    {
        std::fprintf(stderr, "place_file_writer: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
