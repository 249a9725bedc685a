// The texts a module brings along for string ids that the resources may not hold: a table of rows made from the
// module's string list, and the look-ups the modules' string functions share.
#pragma once

#include "platform/mfc/cstring.h"

#include <span>

struct OwnText
{
    UINT id;
    const char* text;
};

// The table's text for id, null when the table has no row for it.
inline const char* FindOwnText(std::span<const OwnText> table, UINT id)
{
    for (const OwnText& own : table)
    {
        if (own.id == id)
        {
            return own.text;
        }
    }
    return nullptr;
}

// The resources' string for id when they hold one that is not empty, else the table's text, else an empty string.
inline CString ResourceOrOwnText(std::span<const OwnText> table, UINT id)
{
    CString text;
    if (text.LoadString(id) && !text.IsEmpty())
    {
        return text;
    }
    const char* own = FindOwnText(table, id);
    return own ? CString(own) : CString();
}
