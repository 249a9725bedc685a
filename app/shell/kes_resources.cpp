#include "app/shell/kes_resources.h"
#include "app/dialogs/vehicle_dialog_templates.h"

#include "app/ids/kes_ids.h"
#include "app/shell/dialog_layouts.h"
#include "app/shell/kes_app.h"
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
                {{ID_FILE_NEW, "&Neu\tStrg+N"},
                 {ID_OPEN_NEW_TEMPLATE, "Datei Neu \xC3\xB6"
                                        "ffnen"},
                 {ID_FILE_OPEN, "\xC3\x96"
                                "&ffnen...\tStrg+O"},
                 {ID_FILE_CLOSE, "Schlie\xC3\x9F"
                                 "en"},
                 {ID_FILE_SAVE, "&Speichern\tStrg+S"},
                 {ID_FILE_SAVE_AS, "Speichern &unter...\tStrg+Umschalt+S"},
                 {ID_CREATE_BACKUP, "Sicherungskopie erstellen\tAlt+S"},
                 {ID_FILE_PRINT_SETUP, "Drucker&einrichtung..."},
                 {0, nullptr},
                 {ID_FILE_MRU_FILE1, "Letzte Datei"},
                 {ID_OPEN_BACKUP, "Sicherungskopie \xC3\xB6"
                                  "ffnen"},
                 {0, nullptr},
                 {ID_APP_EXIT, "&Beenden"}},
                "&Datei");
    AppendPopup(menu, {{ID_COPY_BITMAP, "Grafik &kopieren in Zwischenablage"}}, "&Bearbeiten");
    AppendPopup(menu,
                {{ID_VIEW_TOOLBAR, "&Symbolleiste"},
                 {ID_VIEW_STATUS_BAR, "S&tatusleiste"},
                 {ID_TOOLBAR_CONFIG, "&Symbolleisten"}},
                "&Ansicht");
    AppendPopup(menu, {{ID_EINSTELLUNGEN, "Einstellungen"}}, "&Optionen");
    AppendPopup(menu,
                {{ID_TILE_SIDE_BY_SIDE, "&Nebeneinander"},
                 {ID_TILE_ONE_BELOW_OTHER, "Untereinander"},
                 {ID_WINDOW_ARRANGE, "Symbole anordnen"}},
                "&Fenster");
    AppendPopup(menu,
                {{ID_HELP, "Hilfe\tF1"},
                 {ID_MANUAL, "Handbuch"},
                 {ID_STEP_RECORDER, "Schrittaufzeichnung"},
                 {ID_UPDATE, "Update"},
                 {ID_UPGRADE, "Upgrade zur Version 24.0"},
                 {ID_ABOUT, "\xC3\x9C"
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
                {{ID_FILE_NEW, "&Neu\tStrg+N"},
                 {ID_OPEN_NEW_TEMPLATE, "Datei Neu \xC3\xB6"
                                        "ffnen"},
                 {ID_FILE_OPEN, "\xC3\x96"
                                "&ffnen...\tStrg+O"},
                 {ID_FILE_PRINT_SETUP, "Drucker&einrichtung..."},
                 {0, nullptr},
                 {ID_FILE_MRU_FILE1, "Letzte Datei"},
                 {ID_OPEN_BACKUP, "Sicherungskopie \xC3\xB6"
                                  "ffnen"},
                 {0, nullptr},
                 {ID_APP_EXIT, "&Beenden"}},
                "&Datei");
    AppendPopup(menu, {{ID_VIEW_TOOLBAR, "&Symbolleiste"}, {ID_VIEW_STATUS_BAR, "S&tatusleiste"}}, "&Ansicht");
    AppendPopup(menu, {{ID_EINSTELLUNGEN, "&Eigenschaften"}}, "&Optionen");
    AppendPopup(menu,
                {{ID_HELP_FINDER, "&Hilfethemen"},
                 {ID_APP_ABOUT, "Inf&o \xC3\xBC"
                                "ber Kestrova..."}},
                "&?");
}
} // namespace

void RegisterKesResources()
{
    CMenu::SetResource(IDR_MAINFRAME, MainMenu);
    for (UINT id : CKesApp::kTemplateIds)
    {
        CMenu::SetResource(id, DocumentMenu);
    }
    CMenu::SetResource(IDR_TOOLBAR_MENU,
                       [](CMenu& menu)
                       {
                           AppendPopup(menu,
                                       {{ID_TOOLBAR_STANDARD, "Standard"},
                                        {ID_TOOLBAR_BEARBEITEN, "Bearbeiten"},
                                        {ID_TOOLBAR_TOOLS, "Weg-Zeit Daten Tools"},
                                        {ID_TOOLBAR_WZ_1_BIS_8, "Weg-Zeit Daten 1 - 8"},
                                        {ID_TOOLBAR_WZ_9_BIS_16, "Weg-Zeit Daten 9 - 16"},
                                        {ID_TOOLBAR_MODULE, "Module"},
                                        {ID_TOOLBAR_FUSSGAENGER, "Fu\xC3\x9Fg\xC3\xA4nger-Module"},
                                        {ID_TOOLBAR_KOLLISION, "Kollision"},
                                        {ID_VIEW_STATUS_BAR, "Statusleiste"}},
                                       "Symbolleisten");
                       });
    const BYTE key = FVIRTKEY;
    const BYTE ctrl = FVIRTKEY | FCONTROL;
    const BYTE alt = FVIRTKEY | FALT;
    const BYTE shift = FVIRTKEY | FSHIFT;
    const BYTE ctrlShift = ctrl | FSHIFT;
    const BYTE altShift = alt | FSHIFT;
    AfxSetAcceleratorResource(IDR_MAINFRAME, {{ctrl, 'N', ID_FILE_NEW},
                                              {ctrl, 'O', ID_FILE_OPEN},
                                              {ctrl, 'W', ID_FILE_CLOSE},
                                              {ctrl, 'P', ID_FILE_PRINT},
                                              {ctrl, 'S', ID_FILE_SAVE},
                                              {ctrlShift, 'S', ID_FILE_SAVE_AS},
                                              {alt, 'S', ID_CREATE_BACKUP},
                                              {ctrl, 'C', ID_EDIT_COPY},
                                              {ctrl, VK_INSERT, ID_EDIT_COPY},
                                              {ctrl, 'X', ID_EDIT_CUT},
                                              {shift, VK_DELETE, ID_EDIT_CUT},
                                              {ctrl, 'V', ID_EDIT_PASTE},
                                              {shift, VK_INSERT, ID_EDIT_PASTE},
                                              {ctrl, 'Z', ID_EDIT_UNDO},
                                              {alt, VK_BACK, ID_EDIT_UNDO},
                                              {ctrl, 'Y', ID_EDIT_REDO},
                                              {altShift, VK_BACK, ID_EDIT_REDO},
                                              {ctrl, 'D', ID_DIAGRAMME},
                                              {ctrl, 'M', ID_MOVIE},
                                              {ctrl, 'T', ID_ZEITANPASSUNG},
                                              {key, Fn(1), ID_HELP},
                                              {key, Fn(2), ID_ACCEL_F2},
                                              {key, Fn(3), ID_FIXIEREN},
                                              {alt, Fn(4), ID_APP_EXIT},
                                              {shift, Fn(4), ID_ACCEL_SHIFT_F4},
                                              {key, Fn(5), ID_MOD_V_KONST},
                                              {ctrl, Fn(5), ID_MOD_REAGIEREN_BREMSEN},
                                              {key, Fn(6), ID_MOD_WEG_ZEIT_RECHNEN},
                                              {alt, Fn(6), ID_MOD_CALCULATOR},
                                              {key, Fn(7), ID_MOD_UPN},
                                              {key, Fn(8), ID_WEG_ZEIT_DIAGRAMM},
                                              {key, Fn(9), ID_ACCEL_F9},
                                              {key, Fn(10), ID_ACCEL_F10},
                                              {key, Fn(11), ID_ACCEL_F11},
                                              {key, Fn(12), ID_ACCEL_F12},
                                              {alt, Fn(12), ID_ACCEL_F12},
                                              {key, 'Z', ID_ACCEL_Z},
                                              {key, 'X', ID_PLAY_TOGGLE},
                                              {key, 'M', ID_ACCEL_M},
                                              {key, 'L', ID_PREVIOUS_ZOOM},
                                              {key, 'P', ID_POSITION_AT_CURSOR},
                                              {shift, 'P', ID_POSITION_AT_CURSOR},
                                              {shift, 'F', ID_ACCEL_SHIFT_F},
                                              {key, VK_ESCAPE, ID_ACCEL_ESCAPE},
                                              {key, VK_NEXT, ID_ACCEL_PAGE_DOWN},
                                              {key, VK_PRIOR, ID_ACCEL_PAGE_UP},
                                              {key, VK_SNAPSHOT, ID_COPY_BITMAP},
                                              {alt, '0', ID_ACCEL_ALT_0},
                                              {alt, 'U', ID_UPGRADE}});
    const SIZE small{16, 15};
    const SIZE medium{30, 27};
    const SIZE large{40, 36};
    const SIZE smaller{20, 18};
    // Creation templates.
    ToolbarTemplate(IDR_MAINFRAME, 8, small);
    ToolbarTemplate(IDR_TB_TOOLS, 9, small);
    ToolbarTemplate(IDR_TB_WZ_1_BIS_8, 8, small);
    ToolbarTemplate(IDR_TB_WZ_9_BIS_16, 8, small);
    ToolbarTemplate(IDR_TB_MODULE, 12, small);
    ToolbarTemplate(IDR_TB_FUSSGAENGER, 4, small);
    ToolbarTemplate(IDR_TB_KOLLISION, 5, small);
    ToolbarTemplate(IDR_TB_BEARBEITEN, 3, small);
    // Icon-size templates.
    ToolbarTemplate(IDR_TB_GROSS, 8, large);
    ToolbarTemplate(IDR_TB_MODULE_GROSS, 12, large);
    ToolbarTemplate(IDR_TB_KOLLISION_GROSS, 5, large);
    ToolbarTemplate(IDR_TB_KLEIN, 8, smaller);
    ToolbarTemplate(IDR_TB_BEARBEITEN_KLEIN, 3, smaller);
    ToolbarTemplate(IDR_TB_KOLLISION_KLEIN, 5, smaller);
    ToolbarTemplate(IDR_TB_MITTEL, 8, medium);
    ToolbarTemplate(IDR_TB_TOOLS_MITTEL, 9, medium);
    ToolbarTemplate(IDR_TB_MODULE_MITTEL, 12, medium);
    ToolbarTemplate(IDR_TB_FUSSGAENGER_MITTEL, 4, medium);
    ToolbarTemplate(IDR_TB_KOLLISION_MITTEL, 5, medium);

    AfxDlgTemplate about;
    about.strCaption = "\xC3\x9C"
                       "ber Kestrova";
    about.rect = CRect(0, 0, 260, 120);
    about.items = {{IDC_BUILD_DATE, "Static", 0, "", CRect(10, 10, 250, 30)},
                   {IDOK, "Button", BS_DEFPUSHBUTTON, "OK", CRect(90, 80, 170, 104)}};
    AfxSetDialogTemplate(IDD_ABOUTBOX, about);
    RegisterDialogLayouts();
    RegisterVehicleDialogTemplates();
}
