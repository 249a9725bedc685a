#include "app/report/html_text.h"

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    bool dollar = false;
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '$':
            out += "&#36;";
            dollar = true;
            break;
        default:
            out += c;
        }
    }
    if (dollar)
    {
        return "<span class=\"asciimath2jax_ignore\">" + out + "</span>";
    }
    return out;
}
