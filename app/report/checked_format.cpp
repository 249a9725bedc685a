#include "app/report/checked_format.h"

#include "engine/base/c_locale_format.h"
#include "platform/plog/log.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// The longest text one conversion may give: far beyond any name or number, but a field width of the format (which a
// language library may set) cannot claim the memory.
constexpr int kLongestField = 1 << 20;

// Formats one conversion with its own argument, however long its text (a vehicle's name from the document): nothing
// is cut, so no letter is split either.
template <class T> bool Append(const std::string& spec, T value, std::string& out)
{
    const int length = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (length < 0 || length > kLongestField)
    {
        return false;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
    out.append(buffer.data(), static_cast<size_t>(length));
    return true;
}

bool FormatOne(const std::string& spec, char kind, const BlockArg& arg, std::string& out)
{
    // The blocks write numbers with '.' whatever numeric locale the program runs under (the user's, once started).
    const Vesk::Util::CLocaleScope classic;
    if ((kind == 'd' || kind == 'i') && std::holds_alternative<int>(arg))
    {
        return Append(spec, std::get<int>(arg), out);
    }
    if (std::strchr("feEgG", kind) != nullptr && std::holds_alternative<double>(arg))
    {
        return Append(spec, std::get<double>(arg), out);
    }
    if (kind == 's' && std::holds_alternative<CString>(arg))
    {
        return Append(spec, std::get<CString>(arg).GetString(), out);
    }
    return false;
}
} // namespace

CString FormatChecked(const CString& format, std::initializer_list<BlockArg> args)
{
    const std::string text = format.GetString();
    const std::vector<BlockArg> values(args);
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ #0", text[j]) != nullptr)
        {
            ++j;
        }
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
        {
            ++j;
        }
        if (j < text.size() && text[j] == '.')
        {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            {
                ++j;
            }
        }
        // A length modifier "l" is accepted for doubles ("%lf"); nothing else.
        std::string spec = text.substr(i, j - i);
        if (j < text.size() && text[j] == 'l')
        {
            ++j;
        }
        if (j >= text.size() || next >= values.size() || !FormatOne(spec + text[j], text[j], values[next], out))
        {
            PLOG_ERROR_("FormatChecked") << "The format \"" << text << "\" does not fit its " << values.size()
                                         << " arguments.";
            return CString();
        }
        ++next;
        i = j;
    }
    if (next != values.size())
    {
        PLOG_ERROR_("FormatChecked") << "The format \"" << text << "\" uses " << next << " of its " << values.size()
                                     << " arguments.";
        return CString();
    }
    return CString(out);
}
