#include "app/views2d/movie_strings.h"

namespace
{
struct OwnText
{
    UINT id;
    const char* text;
};

#define KES_MOVIE_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kOwnTexts[] = {KES_MOVIE_STRINGS(KES_MOVIE_STRING_ROW)};
#undef KES_MOVIE_STRING_ROW
} // namespace

CString MovieString(UINT id)
{
    CString text;
    if (text.LoadString(id) && !text.IsEmpty())
    {
        return text;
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

CString MovieString(UINT id, int a)
{
    CString text;
    text.Format(MovieString(id), a);
    return text;
}

CString MovieString(UINT id, int a, int b)
{
    CString text;
    text.Format(MovieString(id), a, b);
    return text;
}
