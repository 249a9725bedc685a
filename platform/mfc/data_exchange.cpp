#include "platform/mfc/data_exchange.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/questions.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
CString Prompt(UINT nID, const char* fallback)
{
    CString text;
    if (!text.LoadString(nID))
    {
        text = fallback;
    }
    return text;
}

// Replaces %1 and %2 in a prompt.
CString Fill(CString text, const CString& a, const CString& b = CString())
{
    text.Replace("%1", a);
    text.Replace("%2", b);
    return text;
}

CString ControlText(HWND h)
{
    CString text;
    CWnd::FromHandle(h)->GetWindowText(text);
    return text;
}

void SetControlText(HWND h, const CString& text)
{
    // Unchanged text is not written again, so that loading sends no change notification needlessly.
    if (ControlText(h) != text)
    {
        CWnd::FromHandle(h)->SetWindowText(text);
    }
}

// A number that is the whole text but for blanks around it: `read` is strtoll or strtod, and `accept` judges the
// value with the errno that reading left.
template <class T, class Read, class Accept> bool ParseNumber(const CString& raw, T& out, Read read, Accept accept)
{
    CString text(raw);
    text.Trim();
    if (text.IsEmpty())
    {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const auto v = read(static_cast<const char*>(text), &end);
    if (!accept(v, errno) || !end || *end != '\0')
    {
        return false;
    }
    out = v;
    return true;
}

bool ParseLongLong(const CString& raw, LONGLONG& out)
{
    return ParseNumber(
        raw, out, [](const char* text, char** end) { return std::strtoll(text, end, 10); },
        [](long long, int error) { return error == 0; });
}

bool ParseDouble(const CString& raw, double& out)
{
    return ParseNumber(
        raw, out, [](const char* text, char** end) { return std::strtod(text, end); },
        [](double v, int error) { return error != ERANGE && std::isfinite(v); });
}

template <class T>
void IntegerText(CDataExchange* pDX, int nIDC, T& value, LONGLONG lo, LONGLONG hi, UINT nIDPrompt, const char* fallback)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h)
    {
        return;
    }
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        text.Format("%lld", static_cast<long long>(value));
        SetControlText(h, text);
        return;
    }
    LONGLONG parsed = 0;
    if (!ParseLongLong(ControlText(h), parsed) || parsed < lo || parsed > hi)
    {
        AfxMessageBox(Prompt(nIDPrompt, fallback), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<T>(parsed);
}

// The real-number edits: `digits` significant digits shown, and a number read back only where its size is at most
// `limit`.
template <class T> void RealText(CDataExchange* pDX, int nIDC, T& value, int digits, double limit)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h)
    {
        return;
    }
    if (!pDX->m_bSaveAndValidate)
    {
        CString text;
        text.Format("%.*g", digits, static_cast<double>(value));
        SetControlText(h, text);
        return;
    }
    double parsed = 0;
    if (!ParseDouble(ControlText(h), parsed) || std::fabs(parsed) > limit)
    {
        AfxMessageBox(Prompt(AFX_IDP_PARSE_REAL, "Enter a number."), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<T>(parsed);
}

template <class T> void RangeCheck(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
    {
        return;
    }
    CString a;
    CString b;
    a.Format(format, minVal);
    b.Format(format, maxVal);
    bool real = std::strchr(format, 'g') != nullptr;
    CString prompt = real ? Prompt(AFX_IDP_PARSE_REAL_RANGE, "Enter a number between %1 and %2.")
                          : Prompt(AFX_IDP_PARSE_INT_RANGE, "Enter an integer between %1 and %2.");
    AfxMessageBox(Fill(prompt, a, b), MB_ICONEXCLAMATION);
    pDX->Fail();
}

std::vector<HWND> RadioGroup(HWND first)
{
    std::vector<HWND> group;
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        if (h != first && (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP))
        {
            break;
        }
        LONG type = ::GetWindowLongA(h, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
        {
            group.push_back(h);
        }
    }
    return group;
}

// Controls whose state is one integer: read with getMessage; written by set, which knows its message's parameters.
template <class Set> void IntegerState(CDataExchange* pDX, int nIDC, int& value, UINT getMessage, Set set)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h)
    {
        return;
    }
    if (pDX->m_bSaveAndValidate)
    {
        value = static_cast<int>(::SendMessageA(h, getMessage, 0, 0));
    }
    else
    {
        set(h);
    }
}
} // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!h)
    {
        std::fprintf(stderr, "data exchange: the dialog has no control %d\n", nIDC);
    }
    m_idLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_idLastControl)
    {
        ::SetFocus(m_idLastControl);
        if (m_bEditLastControl)
        {
            ::SendMessageA(m_idLastControl, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h)
    {
        return;
    }
    if (pDX->m_bSaveAndValidate)
    {
        value = ControlText(h);
    }
    else
    {
        SetControlText(h, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    IntegerText(pDX, nIDC, value, INT32_MIN, INT32_MAX, AFX_IDP_PARSE_INT, "Enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    IntegerText(pDX, nIDC, value, 0, UINT32_MAX, AFX_IDP_PARSE_UINT, "Enter a positive integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    IntegerText(pDX, nIDC, value, INT16_MIN, INT16_MAX, AFX_IDP_PARSE_INT, "Enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    IntegerText(pDX, nIDC, value, 0, 255, AFX_IDP_PARSE_BYTE, "Enter an integer between 0 and 255.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value)
{
    IntegerText(pDX, nIDC, value, INT64_MIN, INT64_MAX, AFX_IDP_PARSE_INT, "Enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    RealText(pDX, nIDC, value, DBL_DIG, DBL_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    RealText(pDX, nIDC, value, FLT_DIG, FLT_MAX);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    IntegerState(pDX, nIDC, value, BM_GETCHECK,
                 [&](HWND h)
                 { ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(value < 0 || value > 2 ? 0 : value), 0); });
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h)
    {
        return;
    }
    std::vector<HWND> group = RadioGroup(h);
    if (pDX->m_bSaveAndValidate)
    {
        value = -1;
    }
    for (size_t i = 0; i < group.size(); ++i)
    {
        if (pDX->m_bSaveAndValidate)
        {
            if (::SendMessageA(group[i], BM_GETCHECK, 0, 0) != 0)
            {
                value = static_cast<int>(i);
            }
        }
        else
        {
            ::SendMessageA(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    IntegerState(pDX, nIDC, index, CB_GETCURSEL,
                 [&](HWND h) { ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0); });
}

namespace
{
void ComboString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage)
{
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h)
    {
        return;
    }
    if (pDX->m_bSaveAndValidate)
    {
        value = ControlText(h);
        return;
    }
    auto index = static_cast<int>(
        ::SendMessageA(h, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())));
    if (index != CB_ERR)
    {
        ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    else
    {
        ::SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.GetString()));
    }
}
} // namespace

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    IntegerState(pDX, nIDC, value, TBM_GETPOS, [&](HWND h) { ::SendMessageA(h, TBM_SETPOS, TRUE, value); });
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    IntegerState(pDX, nIDC, value, SBM_GETPOS,
                 [&](HWND h) { ::SendMessageA(h, SBM_SETPOS, static_cast<WPARAM>(value), TRUE); });
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
    {
        return;
    }
    HWND h = pDX->PrepareCtrl(nIDC);
    if (h)
    {
        rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    RangeCheck(pDX, value, minVal, maxVal, "%d");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    RangeCheck(pDX, value, minVal, maxVal, "%u");
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    RangeCheck<int>(pDX, value, minVal, maxVal, "%d");
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    RangeCheck<int>(pDX, value, minVal, maxVal, "%d");
}

void DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minVal, LONGLONG maxVal)
{
    RangeCheck<long long>(pDX, value, minVal, maxVal, "%lld");
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    RangeCheck(pDX, value, minVal, maxVal, "%.15g");
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal)
{
    RangeCheck<double>(pDX, value, minVal, maxVal, "%.6g");
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate)
    {
        if (pDX->m_idLastControl && pDX->m_bEditLastControl)
        {
            ::SendMessageA(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        }
        return;
    }
    if (value.GetLength() > nChars)
    {
        CString n;
        n.Format("%d", nChars);
        AfxMessageBox(Fill(Prompt(AFX_IDP_PARSE_STRING_SIZE, "Enter no more than %1 characters."), n),
                      MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
