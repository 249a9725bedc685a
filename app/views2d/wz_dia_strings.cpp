#include "app/views2d/wz_dia_strings.h"

#include "app/dialogs/own_texts.h"

#include <cstdio>

namespace
{
#define KES_DIA_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kDiaTexts[] = {KES_DIA_STRINGS(KES_DIA_STRING_ROW)};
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
    const char* own = FindOwnText(kDiaTexts, id);
    return own ? CString(own) : CString();
}
