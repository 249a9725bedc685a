// The standard cursors: only their names give a cursor, and SetCursor hands back the shape before.
#include "platform/win32/win_cursor.h"
#include "platform/win32/windows.h"

#include <gtest/gtest.h>

namespace
{
TEST(StandardCursors, OnlyTheStandardNamesGiveACursor)
{
    for (LPCSTR name : {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE,
                        IDC_SIZENS, IDC_SIZEALL, IDC_NO, IDC_HAND, IDC_APPSTARTING})
    {
        EXPECT_NE(::LoadCursor(nullptr, name), nullptr) << reinterpret_cast<ULONG_PTR>(name);
    }
    // Beside the standard numbers, and a cursor of the program's own resources, which this layer does not have.
    for (LPCSTR name :
         {static_cast<LPCSTR>(MAKEINTRESOURCE(32511)), static_cast<LPCSTR>(MAKEINTRESOURCE(32517)),
          static_cast<LPCSTR>(MAKEINTRESOURCE(32647)), static_cast<LPCSTR>(MAKEINTRESOURCE(32651)), "CUR_HANDMOVE"})
    {
        EXPECT_EQ(::LoadCursor(nullptr, name), nullptr);
    }
    EXPECT_NE(::LoadCursor(nullptr, IDC_ARROW), ::LoadCursor(nullptr, IDC_WAIT));
}

TEST(StandardCursors, SetCursorHandsBackTheShapeBefore)
{
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    const HCURSOR first = ::SetCursor(arrow);
    EXPECT_EQ(::SetCursor(wait), arrow);
    EXPECT_EQ(::GetCursor(), wait);
    EXPECT_EQ(::SetCursor(nullptr), wait);
    EXPECT_EQ(::GetCursor(), nullptr);
    ::SetCursor(first);
}
} // namespace
