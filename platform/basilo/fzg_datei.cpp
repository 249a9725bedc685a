#include "platform/basilo/fzg_datei.h"

#include "platform/mfc/file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace Basilo
{
namespace
{
// Numbers of a vehicle file are at most this large in magnitude; anything beyond is a damaged file.
constexpr double kGroessteZahl = 1e10;

class Schreiber
{
public:
    void Kopf() { Zeile(kFzgDateiKopf); }
    void Text(CString& text)
    {
        // A line break inside a text would shift every later item, so it becomes a space.
        std::string line = text.GetString();
        for (char& c : line)
        {
            if (c == '\n' || c == '\r')
            {
                c = ' ';
            }
        }
        Zeile(line);
    }
    void Int(int& value, int, int) { Zeile(std::to_string(value)); }
    void Num(double& value)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
        Zeile(result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.000000"));
    }
    std::string mText;

private:
    void Zeile(std::string_view line)
    {
        mText.append(line);
        mText.push_back('\n');
    }
};

class Leser
{
public:
    explicit Leser(const std::string& text)
    {
        size_t start = 0;
        while (start < text.size())
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
            {
                end = text.size();
            }
            std::string_view line(text.data() + start, end - start);
            if (!line.empty() && line.back() == '\r')
            {
                line.remove_suffix(1);
            }
            mZeilen.push_back(line);
            start = end + 1;
        }
    }
    void Kopf() { mOk = mOk && Naechste() == kFzgDateiKopf; }
    void Text(CString& text)
    {
        const std::string_view line = Naechste();
        if (mOk)
        {
            text = CString(std::string(line).c_str());
        }
    }
    void Int(int& value, int min, int max)
    {
        const std::string_view line = Trim(Naechste());
        long long parsed = 0;
        const auto result = std::from_chars(line.data(), line.data() + line.size(), parsed);
        if (!mOk || line.empty() || result.ec != std::errc() || result.ptr != line.data() + line.size() ||
            parsed < min || parsed > max)
        {
            mOk = false;
            return;
        }
        value = static_cast<int>(parsed);
    }
    void Num(double& value)
    {
        std::string_view line = Trim(Naechste());
        if (!line.empty() && line.front() == '+')
        {
            line.remove_prefix(1);
        }
        double parsed = 0.0;
        const auto result = std::from_chars(line.data(), line.data() + line.size(), parsed);
        if (!mOk || line.empty() || result.ec != std::errc() || result.ptr != line.data() + line.size() ||
            !std::isfinite(parsed) || std::fabs(parsed) > kGroessteZahl)
        {
            mOk = false;
            return;
        }
        value = parsed;
    }
    // Everything read and nothing but empty lines left.
    bool Fertig() const
    {
        if (!mOk)
        {
            return false;
        }
        for (size_t i = mNaechste; i < mZeilen.size(); ++i)
        {
            if (!Trim(mZeilen[i]).empty())
            {
                return false;
            }
        }
        return true;
    }

private:
    static std::string_view Trim(std::string_view s)
    {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        {
            s.remove_prefix(1);
        }
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        {
            s.remove_suffix(1);
        }
        return s;
    }
    std::string_view Naechste()
    {
        if (!mOk || mNaechste >= mZeilen.size() || mZeilen[mNaechste].size() > kFzgDateiMaxZeile)
        {
            mOk = false;
            return {};
        }
        return mZeilen[mNaechste++];
    }

    std::vector<std::string_view> mZeilen;
    size_t mNaechste = 0;
    bool mOk = true;
};
} // namespace

std::string FzgDateiText(const CKfzDaten& k)
{
    Schreiber writer;
    CKfzDaten copy = k; // the item list is shared with the reader and takes its members by reference
    FzgDateiFelder(copy, writer);
    return writer.mText;
}

bool FzgDateiLesen(const std::string& text, CKfzDaten& k)
{
    if (text.size() > kFzgDateiMaxGroesse)
    {
        return false;
    }
    CKfzDaten copy = k;
    Leser reader(text);
    FzgDateiFelder(copy, reader);
    if (!reader.Fertig())
    {
        return false;
    }
    k = copy;
    return true;
}
} // namespace Basilo

bool CKfzDaten::LoadFzgFile(const char* path)
{
    std::ifstream in(AfxPosixPath(path).GetString(), std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0)
    {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > Basilo::kFzgDateiMaxGroesse)
        {
            return false;
        }
    }
    if (!Basilo::FzgDateiLesen(text, *this))
    {
        return false;
    }
    // The file holds the masses but not their totals, which would otherwise stay those of the vehicle before.
    GesMassenSummen();
    return true;
}

bool CKfzDaten::SaveFzgFile(const char* path) const
{
    const std::string text = Basilo::FzgDateiText(*this);
    std::FILE* file = std::fopen(AfxPosixPath(path).GetString(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}
