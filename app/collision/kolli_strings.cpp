#include "app/collision/kolli_strings.h"

#include "app/views2d/movie_strings.h"

namespace
{
struct OwnText
{
    UINT id;
    const char* text;
};

#define KES_KOLLI_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kOwnTexts[] = {KES_KOLLI_STRINGS(KES_KOLLI_STRING_ROW)};
#undef KES_KOLLI_STRING_ROW
} // namespace

CString KolliString(UINT id)
{
    for (const OwnText& own : kOwnTexts)
    {
        if (own.id == id)
        {
            CString text;
            if (text.LoadString(id) && !text.IsEmpty())
            {
                return text;
            }
            return CString(own.text);
        }
    }
    return MovieString(id);
}

CString KolliString(UINT id, int value)
{
    CString text;
    text.Format(KolliString(id), value);
    return text;
}
