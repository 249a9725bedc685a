#include "app/views2d/wz_dia_strings.h"

#include <cstdio>

namespace
{
struct OwnText
{
    UINT id;
    const char* text;
};

#define KES_DIA_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kOwnTexts[] = {KES_DIA_STRINGS(KES_DIA_STRING_ROW)};
#undef KES_DIA_STRING_ROW
} // namespace

CString DiaString(UINT id)
{
    CString text;
    if (text.LoadString(id) && !text.IsEmpty())
    {
        return text;
    }
    if (id > IDS_AMPEL_A && id < IDS_AMPEL_A + 10)
    {
        char name[16];
        std::snprintf(name, sizeof name, "Ampel %c", static_cast<char>('A' + (id - IDS_AMPEL_A)));
        return CString(name);
    }
    for (const OwnText& own : kOwnTexts)
    {
        if (own.id == id)
        {
            return CString(own.text);
        }
    }
    return CString();
}
