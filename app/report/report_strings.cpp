#include "app/report/report_strings.h"

#include "app/report/block_strings.h"

namespace
{
struct OwnText
{
    unsigned id;
    const char* text;
};

#define KES_REPORT_STRING_ROW(name, id, text) {id, text},
constexpr OwnText kOwnTexts[] = {KES_REPORT_STRINGS(KES_REPORT_STRING_ROW) KES_BLOCK_STRINGS(KES_REPORT_STRING_ROW)};
#undef KES_REPORT_STRING_ROW
} // namespace

CString ReportString(unsigned id)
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
