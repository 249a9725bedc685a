#include "app/views2d/movie_strings.h"

#include "app/dialogs/own_texts.h"

namespace
{
#define KES_MOVIE_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kMovieTexts[] = {KES_MOVIE_STRINGS(KES_MOVIE_STRING_ROW)};
#undef KES_MOVIE_STRING_ROW
} // namespace

CString MovieString(UINT id)
{
    return ResourceOrOwnText(kMovieTexts, id);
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
