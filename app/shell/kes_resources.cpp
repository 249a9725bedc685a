#include "app/shell/kes_resources.h"

#include "platform/mfc/afx.h"

#include <vector>

namespace
{
// Function keys F1 to F12 follow each other.
constexpr WORD Fn(int n)
{
    return static_cast<WORD>(VK_F1 + n - 1);
}

struct MenuItem
{
    UINT id; // 0: separator
    const char* text;
};

// Appends a popup of these items; the menu takes the popup over while the popup's object still lives.
void AppendPopup(CMenu& menu, const std::vector<MenuItem>& items, const char* title)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (const MenuItem& item : items)
    {
        if (item.id == 0)
        {
            popup.AppendMenu(MF_SEPARATOR);
        }
        else
        {
            popup.AppendMenu(MF_STRING, item.id, item.text);
        }
    }
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), title);
}

void FileMenu(CMenu& menu, bool withDocument)
{
    std::vector<MenuItem> file = {{57600, "&Neu\tStrg+N"},
                                  {12060, "Datei Neu \xC3\xB6"
                                          "ffnen"},
                                  {57601, "\xC3\x96"
                                          "&ffnen...\tStrg+O"}};
    if (withDocument)
    {
        file.push_back({57602, "Schlie\xC3\x9F"
                               "en"});
        file.push_back({57603, "&Speichern\tStrg+S"});
        file.push_back({57604, "Speichern &unter...\tStrg+Umschalt+S"});
        file.push_back({12059, "Sicherungskopie erstellen\tAlt+S"});
    }
    file.push_back({57606, "Drucker&einrichtung..."});
    file.push_back({0, nullptr});
    file.push_back({57616, "Letzte Datei"});
    file.push_back({2335, "Sicherungskopie \xC3\xB6"
                          "ffnen"});
    file.push_back({0, nullptr});
    file.push_back({57665, "&Beenden"});
    AppendPopup(menu, file, "&Datei");
    AppendPopup(menu, {{59392, "&Symbolleiste"}, {59393, "S&tatusleiste"}, {12053, "&Symbolleisten"}}, "&Ansicht");
    AppendPopup(menu, {{2223, "&Eigenschaften"}}, "&Optionen");
    if (withDocument)
    {
        AppendPopup(menu, {{2462, "&Nebeneinander"}, {2461, "Untereinander"}, {57649, "Symbole anordnen"}}, "&Fenster");
    }
    AppendPopup(menu,
                {{57667, "&Hilfethemen"},
                 {2137, "Handbuch"},
                 {2178, "Schrittaufzeichnung"},
                 {2136, "Update"},
                 {2460, "Inf&o \xC3\xBC"
                        "ber Kestrova..."}},
                "&?");
}

// Tool bar templates: only their button count and image size matter; the frame sets the command ids.
void ToolbarTemplate(UINT id, int buttons, SIZE image)
{
    std::vector<UINT> ids(static_cast<size_t>(buttons));
    for (int i = 0; i < buttons; ++i)
    {
        ids[static_cast<size_t>(i)] = 1 + static_cast<UINT>(i);
    }
    CToolBar::SetResource(id, image, ids);
}
} // namespace

void RegisterKesResources()
{
    CMenu::SetResource(655, [](CMenu& menu) { FileMenu(menu, false); });
    for (UINT id : {656u, 657u, 658u, 659u, 663u, 664u, 665u})
    {
        CMenu::SetResource(id, [](CMenu& menu) { FileMenu(menu, true); });
    }
    CMenu::SetResource(608,
                       [](CMenu& menu)
                       {
                           AppendPopup(menu,
                                       {{2403, "Standard"},
                                        {2412, "Bearbeiten"},
                                        {2400, "Weg-Zeit Daten Tools"},
                                        {2401, "Weg-Zeit Daten 1 - 8"},
                                        {2416, "Weg-Zeit Daten 9 - 16"},
                                        {2404, "Module"},
                                        {2417, "Fu\xC3\x9Fg\xC3\xA4nger-Module"},
                                        {2406, "Kollision"},
                                        {59393, "Statusleiste"}},
                                       "Symbolleisten");
                       });
    const BYTE ctrl = FVIRTKEY | FCONTROL;
    const BYTE alt = FVIRTKEY | FALT;
    AfxSetAcceleratorResource(
        655, {{ctrl, 'N', 57600},        {ctrl, 'O', 57601},       {ctrl, 'W', 57602},
              {ctrl, 'P', 57607},        {ctrl, 'S', 57603},       {static_cast<BYTE>(ctrl | FSHIFT), 'S', 57604},
              {alt, 'S', 12059},         {ctrl, 'C', 57634},       {ctrl, 'X', 57635},
              {ctrl, 'V', 57637},        {ctrl, 'Z', 57643},       {ctrl, 'Y', 57644},
              {ctrl, 'D', 2201},         {ctrl, 'M', 2215},        {ctrl, 'T', 2220},
              {FVIRTKEY, Fn(1), 57670},  {FVIRTKEY, Fn(2), 105},   {FVIRTKEY, Fn(3), 2218},
              {alt, Fn(4), 57665},       {FVIRTKEY, Fn(5), 2154},  {ctrl, Fn(5), 2153},
              {FVIRTKEY, Fn(6), 2144},   {alt, Fn(6), 2152},       {FVIRTKEY, Fn(7), 2225},
              {FVIRTKEY, Fn(8), 2202},   {FVIRTKEY, Fn(9), 14271}, {FVIRTKEY, Fn(10), 2316},
              {FVIRTKEY, Fn(11), 12055}, {FVIRTKEY, Fn(12), 2097}, {alt, Fn(12), 2097},
              {alt, 'U', 20387}});
    const SIZE small{16, 15};
    const SIZE medium{30, 27};
    const SIZE large{40, 36};
    const SIZE smaller{20, 18};
    // Creation templates.
    ToolbarTemplate(655, 8, small);
    ToolbarTemplate(619, 9, small);
    ToolbarTemplate(605, 8, small);
    ToolbarTemplate(618, 8, small);
    ToolbarTemplate(606, 12, small);
    ToolbarTemplate(620, 4, small);
    ToolbarTemplate(609, 5, small);
    ToolbarTemplate(611, 3, small);
    // Icon-size templates.
    ToolbarTemplate(612, 8, large);
    ToolbarTemplate(607, 12, large);
    ToolbarTemplate(714, 5, large);
    ToolbarTemplate(610, 8, smaller);
    ToolbarTemplate(645, 3, smaller);
    ToolbarTemplate(713, 5, smaller);
    ToolbarTemplate(698, 8, medium);
    ToolbarTemplate(700, 9, medium);
    ToolbarTemplate(701, 12, medium);
    ToolbarTemplate(697, 4, medium);
    ToolbarTemplate(712, 5, medium);

    AfxDlgTemplate about;
    about.strCaption = "\xC3\x9C"
                       "ber Kestrova";
    about.rect = CRect(0, 0, 260, 120);
    about.items = {{12645, "Static", 0, "", CRect(10, 10, 250, 30)},
                   {IDOK, "Button", BS_DEFPUSHBUTTON, "OK", CRect(90, 80, 170, 104)}};
    AfxSetDialogTemplate(531, about);
}
