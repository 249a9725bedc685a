#include "app/report/checked_format.h"

#include "engine/base/c_locale_format.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Formats one conversion with its own argument.
bool FormatOne(const std::string& spec, char kind, const BlockArg& arg, std::string& out)
{
    // The blocks write numbers with '.' whatever numeric locale the program runs under (the user's, once started).
    const Vesk::Util::CLocaleScope classic;
    char buffer[512];
    int written = -1;
    if ((kind == 'd' || kind == 'i') && std::holds_alternative<int>(arg))
    {
        written = std::snprintf(buffer, sizeof buffer, spec.c_str(), std::get<int>(arg));
    }
    else if (std::strchr("feEgG", kind) != nullptr && std::holds_alternative<double>(arg))
    {
        written = std::snprintf(buffer, sizeof buffer, spec.c_str(), std::get<double>(arg));
    }
    else if (kind == 's' && std::holds_alternative<CString>(arg))
    {
        written = std::snprintf(buffer, sizeof buffer, spec.c_str(), std::get<CString>(arg).GetString());
    }
    if (written < 0)
    {
        return false;
    }
    out.append(buffer, static_cast<size_t>(std::min<int>(written, static_cast<int>(sizeof buffer) - 1)));
    return true;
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
