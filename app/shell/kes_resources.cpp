#include "app/shell/kes_resources.h"

#include "app/shell/dialog_layouts.h"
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

// The menu of the document frames until their own menus are built.
void DocumentMenu(CMenu& menu)
{
    AppendPopup(menu,
                {{57600, "&Neu\tStrg+N"},
                 {12060, "Datei Neu \xC3\xB6"
                         "ffnen"},
                 {57601, "\xC3\x96"
                         "&ffnen...\tStrg+O"},
                 {57602, "Schlie\xC3\x9F"
                         "en"},
                 {57603, "&Speichern\tStrg+S"},
                 {57604, "Speichern &unter...\tStrg+Umschalt+S"},
                 {12059, "Sicherungskopie erstellen\tAlt+S"},
                 {57606, "Drucker&einrichtung..."},
                 {0, nullptr},
                 {57616, "Letzte Datei"},
                 {2335, "Sicherungskopie \xC3\xB6"
                        "ffnen"},
                 {0, nullptr},
                 {57665, "&Beenden"}},
                "&Datei");
    AppendPopup(menu, {{2094, "Grafik &kopieren in Zwischenablage"}}, "&Bearbeiten");
    AppendPopup(menu, {{59392, "&Symbolleiste"}, {59393, "S&tatusleiste"}, {12053, "&Symbolleisten"}}, "&Ansicht");
    AppendPopup(menu, {{2223, "Einstellungen"}}, "&Optionen");
    AppendPopup(menu, {{2462, "&Nebeneinander"}, {2461, "Untereinander"}, {57649, "Symbole anordnen"}}, "&Fenster");
    AppendPopup(menu,
                {{57670, "Hilfe\tF1"},
                 {2137, "Handbuch"},
                 {2178, "Schrittaufzeichnung"},
                 {2136, "Update"},
                 {20387, "Upgrade zur Version 24.0"},
                 {2460, "\xC3\x9C"
                        "ber Kestrova"}},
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

// The main frame's menu, shown while no document is open.
void MainMenu(CMenu& menu)
{
    AppendPopup(menu,
                {{57600, "&Neu\tStrg+N"},
                 {12060, "Datei Neu \xC3\xB6"
                         "ffnen"},
                 {57601, "\xC3\x96"
                         "&ffnen...\tStrg+O"},
                 {57606, "Drucker&einrichtung..."},
                 {0, nullptr},
                 {57616, "Letzte Datei"},
                 {2335, "Sicherungskopie \xC3\xB6"
                        "ffnen"},
                 {0, nullptr},
                 {57665, "&Beenden"}},
                "&Datei");
    AppendPopup(menu, {{59392, "&Symbolleiste"}, {59393, "S&tatusleiste"}}, "&Ansicht");
    AppendPopup(menu, {{2223, "&Eigenschaften"}}, "&Optionen");
    AppendPopup(menu,
                {{57667, "&Hilfethemen"},
                 {57664, "Inf&o \xC3\xBC"
                         "ber Kestrova..."}},
                "&?");
}
} // namespace

void RegisterKesResources()
{
    CMenu::SetResource(655, MainMenu);
    for (UINT id : {656u, 657u, 658u, 659u, 663u, 664u, 665u})
    {
        CMenu::SetResource(id, DocumentMenu);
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
    const BYTE key = FVIRTKEY;
    const BYTE ctrl = FVIRTKEY | FCONTROL;
    const BYTE alt = FVIRTKEY | FALT;
    const BYTE shift = FVIRTKEY | FSHIFT;
    const BYTE ctrlShift = ctrl | FSHIFT;
    const BYTE altShift = alt | FSHIFT;
    AfxSetAcceleratorResource(
        655, {{ctrl, 'N', 57600},         {ctrl, 'O', 57601},          {ctrl, 'W', 57602},
              {ctrl, 'P', 57607},         {ctrl, 'S', 57603},          {ctrlShift, 'S', 57604},
              {alt, 'S', 12059},          {ctrl, 'C', 57634},          {ctrl, VK_INSERT, 57634},
              {ctrl, 'X', 57635},         {shift, VK_DELETE, 57635},   {ctrl, 'V', 57637},
              {shift, VK_INSERT, 57637},  {ctrl, 'Z', 57643},          {alt, VK_BACK, 57643},
              {ctrl, 'Y', 57644},         {altShift, VK_BACK, 57644},  {ctrl, 'D', 2201},
              {ctrl, 'M', 2215},          {ctrl, 'T', 2220},           {key, Fn(1), 57670},
              {key, Fn(2), 105},          {key, Fn(3), 2218},          {alt, Fn(4), 57665},
              {shift, Fn(4), 24336},      {key, Fn(5), 2154},          {ctrl, Fn(5), 2153},
              {key, Fn(6), 2144},         {alt, Fn(6), 2152},          {key, Fn(7), 2225},
              {key, Fn(8), 2202},         {key, Fn(9), 14271},         {key, Fn(10), 2316},
              {key, Fn(11), 12055},       {key, Fn(12), 2097},         {alt, Fn(12), 2097},
              {key, 'Z', 2242},           {key, 'X', 16520},           {key, 'M', 2500},
              {key, 'L', 14274},          {key, 'P', 2226},            {shift, 'P', 2226},
              {shift, 'F', 2573},         {key, VK_ESCAPE, 14250},     {key, VK_NEXT, 2230},
              {key, VK_PRIOR, 2231},      {key, VK_SNAPSHOT, 2094},    {alt, '0', 15511},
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
    RegisterDialogLayouts();
}
