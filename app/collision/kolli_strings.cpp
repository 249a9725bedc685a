#include "app/collision/kolli_strings.h"

#include "app/dialogs/own_texts.h"
#include "app/views2d/movie_strings.h"

namespace
{
#define KES_KOLLI_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kOwnTexts[] = {KES_KOLLI_STRINGS(KES_KOLLI_STRING_ROW)};
#undef KES_KOLLI_STRING_ROW
} // namespace

CString KolliString(UINT id)
{
    // The collision view's own ids; the others are the movie's.
    return FindOwnText(kOwnTexts, id) ? ResourceOrOwnText(kOwnTexts, id) : MovieString(id);
}

CString KolliString(UINT id, int value)
{
    CString text;
    text.Format(KolliString(id), value);
    return text;
}
