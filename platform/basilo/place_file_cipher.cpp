#include "platform/basilo/place_file_cipher.h"

#include "platform/basilo/blow_fish.h"

#include <algorithm>

namespace
{
constexpr char kTrailer[kPlaceFileTrailerLength + 1] = "########";

CBlowFish MakeCipher(std::string_view key)
{
    const std::size_t length = std::min(key.size(), kPlaceFileKeyBytes);
    return CBlowFish(reinterpret_cast<const std::uint8_t*>(key.data()), length);
}
} // namespace

std::optional<std::string> DecipherPlaceText(const std::vector<std::uint8_t>& file, std::string_view key)
{
    const std::size_t pad = CBlowFish::kBlockSize - file.size() % CBlowFish::kBlockSize;
    std::vector<std::uint8_t> buffer = file;
    buffer.resize(file.size() + pad, static_cast<std::uint8_t>(pad));
    CBlowFish cipher = MakeCipher(key);
    if (!cipher.Decrypt(buffer.data(), buffer.data(), buffer.size()))
    {
        return std::nullopt;
    }
    const auto end = std::find(buffer.begin(), buffer.end(), std::uint8_t{0});
    std::string text(buffer.begin(), end);
    if (text.size() >= kPlaceFileTrailerLength)
    {
        text.resize(text.size() - kPlaceFileTrailerLength);
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> EncipherPlaceText(std::string_view text, std::string_view key)
{
    if (text.find('\0') != std::string_view::npos)
    {
        return std::nullopt;
    }
    std::vector<std::uint8_t> plain(text.begin(), text.end());
    plain.insert(plain.end(), kTrailer, kTrailer + kPlaceFileTrailerLength);
    // At least one NUL ends the text ahead of the padding block the reader adds.
    const std::size_t nuls = CBlowFish::kBlockSize - plain.size() % CBlowFish::kBlockSize;
    plain.resize(plain.size() + nuls, 0);
    CBlowFish cipher = MakeCipher(key);
    if (!cipher.Encrypt(plain.data(), plain.data(), plain.size()))
    {
        return std::nullopt;
    }
    return plain;
}
