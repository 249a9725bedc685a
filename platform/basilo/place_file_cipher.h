// The enciphered form of the place-coordinate files that ship beside the program ("Ortskoordinaten/<key>.txt", read
// by the light dialog). Writer and reader of the form sit side by side here.
//
// A file is the text, eight filler characters and one to eight NUL bytes (up to a whole number of blocks), enciphered
// with CBlowFish in mode 0 (chained, zero chaining block) under the first eight bytes of the coordinate-file key.
// The reader pads what it reads with one to eight bytes (each the pad length) up to the next block above the file's
// length, deciphers, takes the text up to the first NUL and drops its last eight characters; a text shorter than
// eight characters stays whole. The padding block deciphers to noise, which the NUL before it keeps out.
//
// The key is no secret: it is a setting of the program (KesCfg's Ortskoordinatenschluessel), and anyone with the
// program can read the files. The form only keeps the files from being edited by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's own key (11 characters: letters and one digit); the settings' default.
inline constexpr char kPlaceFileDefaultKey[] = "Kestro7Orte";
// Only this many bytes of the key are used.
inline constexpr std::size_t kPlaceFileKeyBytes = 8;
// Characters the writer puts after the text and the reader drops.
inline constexpr std::size_t kPlaceFileTrailerLength = 8;

// The text of an enciphered file; nothing when the cipher refuses the key (an empty key).
std::optional<std::string> DecipherPlaceText(const std::vector<std::uint8_t>& file, std::string_view key);
// The file bytes that DecipherPlaceText reads back as `text`; nothing when the cipher refuses the key or the text
// holds a NUL (which would end it early).
std::optional<std::vector<std::uint8_t>> EncipherPlaceText(std::string_view text, std::string_view key);
