#include "platform/mfc/screen_dialogs.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/doc_manager.h"
#include "platform/mfc/list_box.h"
#include "platform/mfc/window_render.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// The templates of the dialogs below (ids of this layer's own, beside the program's resources).
constexpr UINT kFileTemplate = 0x7F00;
constexpr UINT kFolderTemplate = 0x7F01;
constexpr UINT kColorTemplate = 0x7F02;
constexpr UINT kMessageTemplate = 0x7F03;

// Their controls.
constexpr UINT kPathEdit = 0x0480;
constexpr UINT kList = 0x0460;
constexpr UINT kNameEdit = 0x0481;
constexpr UINT kTypeCombo = 0x0470;
constexpr UINT kRedEdit = 0x02C2;
constexpr UINT kGreenEdit = 0x02C3;
constexpr UINT kBlueEdit = 0x02C4;
constexpr UINT kMessageText = 0xFFFF;

constexpr DWORD kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kButtonStyle = WS_TABSTOP | BS_PUSHBUTTON;

// The entries of a folder shown in the lists: folders first, each group by name.
struct Entry
{
    std::string name;
    bool folder;
};

std::vector<Entry> EntriesOf(const std::string& folder, bool withFiles)
{
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
        {
            continue; // hidden, as the desktop's file dialogs hide them
        }
        std::error_code kind;
        const bool isFolder = it->is_directory(kind);
        if (isFolder || withFiles)
        {
            entries.push_back(Entry{name, isFolder});
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b)
              {
                  if (a.folder != b.folder)
                  {
                      return a.folder;
                  }
                  return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
              });
    return entries;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? home : "/";
}

// A path the person typed, made absolute against the folder shown ("~/" is the home folder) and without "." and
// ".." parts.
std::string Resolve(const std::string& typed, const std::string& folder)
{
    fs::path path = typed;
    if (typed == "~" || typed.rfind("~/", 0) == 0)
    {
        path = HomeFolder() + typed.substr(1);
    }
    else if (path.is_relative())
    {
        path = fs::path(folder) / path;
    }
    std::string result = path.lexically_normal().string();
    while (result.size() > 1 && result.back() == '/')
    {
        result.pop_back();
    }
    return result;
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

CString TextOf(CWnd* dialog, UINT id)
{
    CString text;
    dialog->GetDlgItemText(static_cast<int>(id), text);
    text.Trim();
    return text;
}

// A list of folders (and files) under a path field: the part the file and folder dialogs share.
class CBrowseDialog : public CDialog
{
public:
    CBrowseDialog(UINT nIDTemplate, CWnd* pParent, std::string folder, bool withFiles)
        : CDialog(nIDTemplate, pParent), mFolder(std::move(folder)), mWithFiles(withFiles)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CenterWindow();
        if (!IsFolder(mFolder))
        {
            std::error_code error;
            mFolder = fs::current_path(error).string();
        }
        Fill();
        return TRUE;
    }

    // Shows the folder: its path in the path field, its folders (and the files the filter lets through) in the list.
    void Fill()
    {
        SetDlgItemText(static_cast<int>(kPathEdit), mFolder.c_str());
        Item(kList, LB_RESETCONTENT);
        mEntries.clear();
        if (mFolder != "/")
        {
            mEntries.push_back(Entry{"..", true});
        }
        for (Entry& e : EntriesOf(mFolder, mWithFiles))
        {
            if (e.folder || Shows(e.name.c_str()))
            {
                mEntries.push_back(std::move(e));
            }
        }
        for (const Entry& e : mEntries)
        {
            const std::string shown = e.name + (e.folder ? "/" : "");
            Item(kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        }
    }

    virtual bool Shows(const CString& /*file*/) const { return true; }

    const Entry* Selected() const
    {
        const auto at = static_cast<int>(Item(kList, LB_GETCURSEL));
        return at >= 0 && at < static_cast<int>(mEntries.size()) ? &mEntries[static_cast<size_t>(at)] : nullptr;
    }

    void Enter(const std::string& folder)
    {
        mFolder = folder;
        Fill();
    }

    // A message to one of the dialog's controls.
    LRESULT Item(UINT id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(::GetDlgItem(m_hWnd, static_cast<int>(id)), message, wParam, lParam);
    }

    bool FocusOn(UINT id) const { return ::GetFocus() == ::GetDlgItem(m_hWnd, static_cast<int>(id)); }

    // Enter on the path field goes to the folder typed there; on a folder of the list (or a double click) into it.
    // True when the key or click was used so.
    bool Browse()
    {
        if (FocusOn(kPathEdit))
        {
            const std::string typed = Resolve(TextOf(this, kPathEdit).GetString(), mFolder);
            if (IsFolder(typed))
            {
                Enter(typed);
            }
            else
            {
                ::MessageBeep(0);
            }
            return true;
        }
        const Entry* entry = Selected();
        if (FocusOn(kList) && entry != nullptr && entry->folder)
        {
            Enter(Resolve(entry->name, mFolder));
            return true;
        }
        return false;
    }

    std::string mFolder;
    bool mWithFiles;
    std::vector<Entry> mEntries;
};

class CFilePicker : public CBrowseDialog
{
public:
    CFilePicker(CWnd* pParent, const AfxFileQuestion& question)
        : CBrowseDialog(kFileTemplate, pParent, question.folder.GetString(), true), mQuestion(question)
    {
    }
    CString mPath;

protected:
    BOOL OnInitDialog() override
    {
        if (!mQuestion.title.IsEmpty())
        {
            SetWindowText(mQuestion.title);
        }
        for (const AfxFileFilter& f : mQuestion.filters)
        {
            Item(kTypeCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.name.GetString()));
        }
        const int last = std::max(0, static_cast<int>(mQuestion.filters.size()) - 1);
        Item(kTypeCombo, CB_SETCURSEL, static_cast<WPARAM>(std::clamp(mQuestion.filterIndex, 0, last)));
        SetDlgItemText(static_cast<int>(kNameEdit), mQuestion.name);
        CBrowseDialog::OnInitDialog();
        // The name field takes the keyboard first: a person types a name or a whole path.
        GotoDlgCtrl(GetDlgItem(static_cast<int>(kNameEdit)));
        return FALSE;
    }

    bool Shows(const CString& file) const override
    {
        const auto at = static_cast<int>(Item(kTypeCombo, CB_GETCURSEL));
        return at < 0 || at >= static_cast<int>(mQuestion.filters.size()) ||
               AfxFileMatchesFilter(file, mQuestion.filters[static_cast<size_t>(at)]);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT id = LOWORD(wParam);
        const UINT code = HIWORD(wParam);
        if (id == kList && code == LBN_SELCHANGE)
        {
            const Entry* entry = Selected();
            if (entry != nullptr && !entry->folder)
            {
                SetDlgItemText(static_cast<int>(kNameEdit), entry->name.c_str());
            }
            return TRUE;
        }
        if (id == kList && code == LBN_DBLCLK)
        {
            if (!Browse())
            {
                OnOK();
            }
            return TRUE;
        }
        if (id == kTypeCombo && code == CBN_SELCHANGE)
        {
            Fill();
            return TRUE;
        }
        return CBrowseDialog::OnCommand(wParam, lParam);
    }

    void OnOK() override
    {
        if (Browse())
        {
            return;
        }
        const CString typed = TextOf(this, kNameEdit);
        if (typed.IsEmpty())
        {
            return;
        }
        std::string path = Resolve(typed.GetString(), mFolder);
        if (IsFolder(path))
        {
            // A folder typed as the name: the dialog goes there.
            SetDlgItemText(static_cast<int>(kNameEdit), "");
            Enter(path);
            return;
        }
        // A name without extension gets the default one, as the headless answer does.
        const std::string name = fs::path(path).filename().string();
        if (name.find('.') == std::string::npos && !mQuestion.defaultExt.IsEmpty() &&
            (!mQuestion.open || !Exists(path)))
        {
            CString ext = mQuestion.defaultExt;
            ext.TrimLeft("*.");
            path += "." + std::string(ext.GetString());
        }
        if (!IsFolder(fs::path(path).parent_path().string()))
        {
            AfxAskMessageBoxOnScreen(m_hWnd, (path + "\nThe folder does not exist.").c_str(), Caption(),
                                     MB_OK | MB_ICONWARNING);
            return;
        }
        if (mQuestion.open && (mQuestion.flags & OFN_FILEMUSTEXIST) != 0 && !Exists(path))
        {
            AfxAskMessageBoxOnScreen(m_hWnd, (path + "\nFile not found.\nCheck the file name and try again.").c_str(),
                                     Caption(), MB_OK | MB_ICONWARNING);
            return;
        }
        if (!mQuestion.open && (mQuestion.flags & OFN_OVERWRITEPROMPT) != 0 && Exists(path) &&
            AfxAskMessageBoxOnScreen(m_hWnd, (name + " already exists.\nDo you want to replace it?").c_str(), Caption(),
                                     MB_YESNO | MB_ICONWARNING) != IDYES)
        {
            return;
        }
        mPath = path.c_str();
        EndDialog(IDOK);
    }

private:
    CString Caption() const
    {
        CString caption;
        GetWindowText(caption);
        return caption;
    }

    AfxFileQuestion mQuestion;
};

class CFolderPicker : public CBrowseDialog
{
public:
    CFolderPicker(CWnd* pParent, const CString& start)
        : CBrowseDialog(kFolderTemplate, pParent, start.GetString(), false)
    {
    }
    CString mPath;

protected:
    BOOL OnInitDialog() override
    {
        CBrowseDialog::OnInitDialog();
        GotoDlgCtrl(GetDlgItem(static_cast<int>(kList)));
        return FALSE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK)
        {
            Browse();
            return TRUE;
        }
        return CBrowseDialog::OnCommand(wParam, lParam);
    }

    void OnOK() override
    {
        // Enter in the path field goes to the folder typed; OK anywhere else takes the folder selected in the list,
        // or the one shown when none is.
        if (FocusOn(kPathEdit))
        {
            Browse();
            return;
        }
        const Entry* entry = Selected();
        mPath = (entry != nullptr && entry->name != ".." ? Resolve(entry->name, mFolder) : mFolder).c_str();
        EndDialog(IDOK);
    }
};

// The basic colours the colour picker offers as fields, two rows of eight.
constexpr COLORREF kBasicColors[] = {
    RGB(0, 0, 0),   RGB(128, 128, 128), RGB(128, 0, 0),     RGB(128, 128, 0),   RGB(0, 128, 0), RGB(0, 128, 128),
    RGB(0, 0, 128), RGB(128, 0, 128),   RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 0, 0), RGB(255, 255, 0),
    RGB(0, 255, 0), RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255),
};
constexpr int kFieldSize = 24;
constexpr int kFieldGap = 6;
constexpr int kFieldsLeft = 12;
constexpr int kFieldsTop = 12;
constexpr int kFieldsPerRow = 8;
constexpr RECT kPreview{12, 78, 12 + 3 * kFieldSize + 2 * kFieldGap, 78 + 2 * kFieldSize};

class CColorPicker : public CDialog
{
public:
    CColorPicker(CWnd* pParent, COLORREF color) : CDialog(kColorTemplate, pParent), mColor(color) {}
    COLORREF mColor;

protected:
    BOOL OnInitDialog() override
    {
        CenterWindow();
        ShowColor();
        return TRUE;
    }

    static RECT FieldRect(int i)
    {
        const int x = kFieldsLeft + (i % kFieldsPerRow) * (kFieldSize + kFieldGap);
        const int y = kFieldsTop + (i / kFieldsPerRow) * (kFieldSize + kFieldGap);
        return RECT{x, y, x + kFieldSize, y + kFieldSize};
    }

    void ShowColor()
    {
        mShowing = true;
        SetDlgItemInt(static_cast<int>(kRedEdit), GetRValue(mColor));
        SetDlgItemInt(static_cast<int>(kGreenEdit), GetGValue(mColor));
        SetDlgItemInt(static_cast<int>(kBlueEdit), GetBValue(mColor));
        mShowing = false;
        Invalidate(FALSE);
    }

    // The colour the three fields give (each part kept within 0..255).
    COLORREF Typed() const
    {
        auto part = [&](UINT id)
        {
            BOOL ok = FALSE;
            const UINT value = GetDlgItemInt(static_cast<int>(id), &ok, FALSE);
            return static_cast<BYTE>(ok ? std::min(value, 255U) : 0U);
        };
        return RGB(part(kRedEdit), part(kGreenEdit), part(kBlueEdit));
    }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_PAINT)
        {
            CPaintDC dc(this);
            for (int i = 0; i < static_cast<int>(std::size(kBasicColors)); ++i)
            {
                const RECT r = FieldRect(i);
                dc.FillSolidRect(r.left - 1, r.top - 1, kFieldSize + 2, kFieldSize + 2,
                                 kBasicColors[i] == mColor ? RGB(0, 0, 0) : RGB(160, 160, 160));
                dc.FillSolidRect(&r, kBasicColors[i]);
            }
            dc.FillSolidRect(kPreview.left - 1, kPreview.top - 1, kPreview.right - kPreview.left + 2,
                             kPreview.bottom - kPreview.top + 2, RGB(0, 0, 0));
            dc.FillSolidRect(&kPreview, mColor);
            if (pResult)
            {
                *pResult = 0;
            }
            return TRUE;
        }
        // A click on a colour field takes its colour; a double click takes it and ends the dialog.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        {
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            for (int i = 0; i < static_cast<int>(std::size(kBasicColors)); ++i)
            {
                const RECT r = FieldRect(i);
                if (::PtInRect(&r, at))
                {
                    mColor = kBasicColors[i];
                    if (message == WM_LBUTTONDOWN)
                    {
                        ShowColor();
                    }
                    else
                    {
                        EndDialog(IDOK);
                    }
                }
            }
        }
        return CDialog::OnWndMsg(message, wParam, lParam, pResult);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT id = LOWORD(wParam);
        if (HIWORD(wParam) == EN_CHANGE && (id == kRedEdit || id == kGreenEdit || id == kBlueEdit))
        {
            if (!mShowing)
            {
                mColor = Typed();
                Invalidate(FALSE);
            }
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    void OnOK() override
    {
        mColor = Typed();
        EndDialog(IDOK);
    }

private:
    bool mShowing = false;
};

struct BoxButton
{
    int id;
    const char* text;
};

std::vector<BoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default:
        return {{IDOK, "OK"}};
    }
}

class CMessageBoxDialog : public CDialog
{
public:
    CMessageBoxDialog(CWnd* pParent, int defaultId, int escapeId)
        : CDialog(kMessageTemplate, pParent), mDefault(defaultId), mEscape(escapeId)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CenterWindow();
        SetDefID(static_cast<UINT>(mDefault));
        GotoDlgCtrl(GetDlgItem(mDefault));
        return FALSE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const int id = LOWORD(wParam);
        if (HIWORD(wParam) == BN_CLICKED || lParam == 0)
        {
            if (id == IDCANCEL)
            {
                EndDialog(mEscape);
                return TRUE;
            }
            if (GetDlgItem(id) != nullptr && id != static_cast<int>(kMessageText))
            {
                EndDialog(id);
                return TRUE;
            }
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    int mDefault;
    int mEscape;
};

CWnd* OwnerOf(HWND hOwner)
{
    return hOwner != nullptr ? CWnd::FromHandle(hOwner) : nullptr;
}

void MakeBrowseTemplate(UINT id, const char* caption, bool withFiles)
{
    AfxDlgTemplate t;
    t.strCaption = caption;
    t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const int width = 520;
    const int listBottom = withFiles ? 300 : 330;
    t.rect = CRect(0, 0, width, listBottom + (withFiles ? 110 : 48));
    t.items.push_back({0xFFFF, WC_STATIC, 0, withFiles ? "Look &in:" : "&Folder:", CRect(10, 13, 90, 29)});
    t.items.push_back({kPathEdit, WC_EDIT, kEditStyle, "", CRect(95, 10, width - 10, 32)});
    t.items.push_back(
        {kList, WC_LISTBOX, WS_TABSTOP | WS_BORDER | LBS_NOTIFY, "", CRect(10, 40, width - 10, listBottom)});
    int y = listBottom + 10;
    if (withFiles)
    {
        t.items.push_back({0xFFFF, WC_STATIC, 0, "File &name:", CRect(10, y + 3, 90, y + 19)});
        t.items.push_back({kNameEdit, WC_EDIT, kEditStyle, "", CRect(95, y, width - 10, y + 22)});
        y += 30;
        t.items.push_back({0xFFFF, WC_STATIC, 0, "Files of &type:", CRect(10, y + 3, 90, y + 19)});
        t.items.push_back(
            {kTypeCombo, WC_COMBOBOX, WS_TABSTOP | CBS_DROPDOWNLIST, "", CRect(95, y, width - 10, y + 160)});
        y += 32;
    }
    t.items.push_back({IDOK, WC_BUTTON, kButtonStyle | BS_DEFPUSHBUTTON, withFiles ? "OK" : "&Select",
                       CRect(width - 190, y, width - 100, y + 26)});
    t.items.push_back({IDCANCEL, WC_BUTTON, kButtonStyle, "Cancel", CRect(width - 90, y, width - 10, y + 26)});
    AfxSetDialogTemplate(id, t);
}
} // namespace

std::vector<AfxFileFilter> AfxParseFileFilter(const CString& filter)
{
    std::vector<AfxFileFilter> filters;
    std::vector<std::string> parts;
    std::string text = filter.GetString();
    size_t start = 0;
    while (start < text.size())
    {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
        {
            break;
        }
        start = bar + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
    {
        if (parts[i].empty())
        {
            break; // the "||" that ends the filter
        }
        AfxFileFilter entry;
        entry.name = parts[i].c_str();
        size_t from = 0;
        const std::string& patterns = parts[i + 1];
        while (from <= patterns.size())
        {
            const size_t semicolon = patterns.find(';', from);
            CString pattern =
                patterns.substr(from, semicolon == std::string::npos ? std::string::npos : semicolon - from).c_str();
            pattern.Trim();
            if (!pattern.IsEmpty())
            {
                entry.patterns.push_back(pattern);
            }
            if (semicolon == std::string::npos)
            {
                break;
            }
            from = semicolon + 1;
        }
        filters.push_back(std::move(entry));
    }
    return filters;
}

bool AfxFileMatchesFilter(const CString& name, const AfxFileFilter& filter)
{
    if (filter.patterns.empty())
    {
        return true;
    }
    return std::any_of(filter.patterns.begin(), filter.patterns.end(),
                       [&](const CString& pattern)
                       {
                           // "*.*" means every file, with or without a dot, as on the desktop it came from.
                           return pattern == "*.*" || ::fnmatch(pattern, name, FNM_CASEFOLD) == 0;
                       });
}

bool AfxAskFileOnScreen(HWND hOwner, const AfxFileQuestion& question, CString& path)
{
    MakeBrowseTemplate(kFileTemplate, question.open ? "Open" : "Save As", true);
    CFilePicker picker(OwnerOf(hOwner), question);
    if (picker.DoModal() != IDOK)
    {
        return false;
    }
    path = picker.mPath;
    return true;
}

bool AfxAskFolderOnScreen(HWND hOwner, const CString& start, CString& path)
{
    MakeBrowseTemplate(kFolderTemplate, "Select Folder", false);
    CFolderPicker picker(OwnerOf(hOwner), start.IsEmpty() ? CString(HomeFolder().c_str()) : start);
    if (picker.DoModal() != IDOK)
    {
        return false;
    }
    path = picker.mPath;
    return true;
}

bool AfxAskColorOnScreen(HWND hOwner, COLORREF& color)
{
    AfxDlgTemplate t;
    t.strCaption = "Color";
    t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = CRect(0, 0, 260, 250);
    const int left = 110;
    const char* const labels[] = {"&Red:", "&Green:", "&Blue:"};
    const UINT ids[] = {kRedEdit, kGreenEdit, kBlueEdit};
    for (int i = 0; i < 3; ++i)
    {
        const int y = 78 + i * 28;
        t.items.push_back({0xFFFF, WC_STATIC, 0, labels[i], CRect(left, y + 3, left + 50, y + 19)});
        t.items.push_back({ids[i], WC_EDIT, kEditStyle | ES_NUMBER, "", CRect(left + 55, y, left + 110, y + 22)});
    }
    t.items.push_back({IDOK, WC_BUTTON, kButtonStyle | BS_DEFPUSHBUTTON, "OK", CRect(80, 170, 160, 196)});
    t.items.push_back({IDCANCEL, WC_BUTTON, kButtonStyle, "Cancel", CRect(170, 170, 250, 196)});
    AfxSetDialogTemplate(kColorTemplate, t);
    CColorPicker picker(OwnerOf(hOwner), color);
    if (picker.DoModal() != IDOK)
    {
        return false;
    }
    color = picker.mColor;
    return true;
}

int AfxAskMessageBoxOnScreen(HWND hOwner, const char* lpszText, const char* lpszCaption, UINT nType)
{
    const std::vector<BoxButton> buttons = ButtonsOf(nType);
    const size_t defaultIndex = (nType & 0x00000F00u) == 0x00000100u ? 1 : (nType & 0x00000F00u) == 0x00000200u ? 2 : 0;
    const int defaultId = buttons[defaultIndex % buttons.size()].id;
    int escapeId = buttons.back().id;
    for (const BoxButton& b : buttons)
    {
        if (b.id == IDCANCEL || (b.id == IDNO && escapeId != IDCANCEL))
        {
            escapeId = b.id;
        }
    }
    // The text wraps within a width that fits its longest line (within limits); the box grows to hold its lines.
    const std::string text = lpszText != nullptr ? lpszText : "";
    int widest = 0;
    int lines = 0;
    constexpr int kMaxTextWidth = 520;
    size_t from = 0;
    while (from <= text.size())
    {
        const size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const int width = static_cast<int>(AfxToolTipSize(line.c_str()).cx);
        widest = std::max(widest, width);
        lines += std::max(1, (width + kMaxTextWidth - 1) / kMaxTextWidth);
        if (end == std::string::npos)
        {
            break;
        }
        from = end + 1;
    }
    constexpr int kButtonWidth = 86;
    constexpr int kLineHeight = 16;
    const int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + 8);
    const int textWidth = std::clamp(widest + 8, 200, kMaxTextWidth);
    const int width = std::max(textWidth + 40, buttonsWidth + 24);
    const int textHeight = lines * kLineHeight + 4;
    AfxDlgTemplate t;
    t.strCaption = lpszCaption != nullptr ? lpszCaption : "";
    t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = CRect(0, 0, width, textHeight + 110);
    t.items.push_back({kMessageText, WC_STATIC, 0, text.c_str(), CRect(20, 20, 20 + textWidth, 20 + textHeight)});
    int x = width - 12 - buttonsWidth + 8;
    const int y = textHeight + 40;
    for (const BoxButton& b : buttons)
    {
        t.items.push_back({static_cast<UINT>(b.id), WC_BUTTON,
                           static_cast<DWORD>(kButtonStyle | (b.id == defaultId ? BS_DEFPUSHBUTTON : 0)), b.text,
                           CRect(x, y, x + kButtonWidth, y + 26)});
        x += kButtonWidth + 8;
    }
    AfxSetDialogTemplate(kMessageTemplate, t);
    CMessageBoxDialog box(OwnerOf(hOwner), defaultId, escapeId);
    const auto answer = static_cast<int>(box.DoModal());
    // A box that ended without a button (the screen went away) gives the cancelling one.
    const bool isButton =
        std::any_of(buttons.begin(), buttons.end(), [&](const BoxButton& b) { return b.id == answer; });
    return isButton ? answer : escapeId;
}
