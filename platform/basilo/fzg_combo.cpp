#include "platform/basilo/fzg_combo.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"

#include <charconv>
#include <string>

CFzgCombo::CFzgCombo(CBoundControlHost* pHost, UINT nID, int /*style*/, LONGLONG* pIndex, int /*flag*/,
                     const CEditColors* pColors, CEditMapColors* pMapColors)
    : CKesEdit(pHost, nID, pColors, pMapColors), mIndex(pIndex)
{
}

CString CFzgCombo::Text(LONGLONG n)
{
    return CString(("Fzg " + std::to_string(n + 1)).c_str());
}

void CFzgCombo::Ausser(const LONGLONG* pIndex)
{
    mAusser = pIndex;
    Fill();
}

void CFzgCombo::Fill()
{
    if (m_hWnd == nullptr)
    {
        return;
    }
    SendMessage(CB_RESETCONTENT, 0, 0);
    for (LONGLONG n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (mAusser != nullptr && *mAusser == n)
        {
            continue;
        }
        const CString text = Text(n);
        SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
    UpdateControl();
}

LRESULT CFzgCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UM_REFILL_FZG_COMBO)
    {
        Fill();
        return 0;
    }
    return CKesEdit::WindowProc(message, wParam, lParam);
}

CString CFzgCombo::FormatValue() const
{
    return mIndex != nullptr ? Text(*mIndex) : CString();
}

bool CFzgCombo::ParseValue(const CString& text, bool& changed)
{
    changed = false;
    std::string s = text.GetString();
    if (s.rfind("Fzg", 0) == 0)
    {
        s.erase(0, 3);
    }
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        return false;
    }
    s.erase(0, first);
    int number = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), number);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || number < 1 || number > CKesData::kFahrzeuge)
    {
        return false;
    }
    if (mIndex != nullptr && *mIndex != number - 1)
    {
        *mIndex = number - 1;
        changed = true;
    }
    return true;
}
