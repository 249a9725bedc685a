#include "app/shell/kes_resources.h"
#include "app/dialogs/vehicle_dialog_templates.h"

#include "app/ids/kes_ids.h"
#include "app/shell/dialog_layouts.h"
#include "app/shell/kes_app.h"
#include "app/views2d/movie_view.h"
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
    UINT id; // 0: separator, or a popup when it has items
    const char* text;
    std::vector<MenuItem> items = {};
};

void AppendItems(CMenu& menu, const std::vector<MenuItem>& items);

// Appends a popup of these items; the menu takes the popup over while the popup's object still lives.
void AppendPopup(CMenu& menu, const std::vector<MenuItem>& items, const char* title)
{
    CMenu popup;
    popup.CreatePopupMenu();
    AppendItems(popup, items);
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), title);
}

void AppendItems(CMenu& menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items)
    {
        if (!item.items.empty())
        {
            AppendPopup(menu, item.items, item.text);
        }
        else if (item.id == 0)
        {
            menu.AppendMenu(MF_SEPARATOR);
        }
        else
        {
            menu.AppendMenu(MF_STRING, item.id, item.text);
        }
    }
}

// "Fzg &1" to "Fzg &16" for the sixteen vehicles of a range of commands.
// The program's tool bars, each switched by its command: the frames' "Toolbar" menu and the bars' context menu.
std::vector<MenuItem> ToolbarItems()
{
    return {{ID_TOOLBAR_STANDARD, "Standard"},
            {ID_TOOLBAR_BEARBEITEN, "Bearbeiten"},
            {ID_TOOLBAR_TOOLS, "Weg-Zeit Daten Tools"},
            {ID_TOOLBAR_WZ_1_BIS_8, "Weg-Zeit Daten 1 - 8"},
            {ID_TOOLBAR_WZ_9_BIS_16, "Weg-Zeit Daten 9 - 16"},
            {ID_TOOLBAR_MODULE, "Module"},
            {ID_TOOLBAR_FUSSGAENGER, "Fu\xC3\x9Fg\xC3\xA4nger-Module"},
            {ID_TOOLBAR_KOLLISION, "Kollision"}};
}

std::vector<MenuItem> VehicleItems(UINT first)
{
    static const char* const kTexts[] = {"Fzg &1",  "Fzg &2",  "Fzg &3",  "Fzg &4",  "Fzg &5",  "Fzg &6",
                                         "Fzg &7",  "Fzg &8",  "Fzg &9",  "Fzg &10", "Fzg &11", "Fzg &12",
                                         "Fzg &13", "Fzg &14", "Fzg &15", "Fzg &16"};
    std::vector<MenuItem> items;
    for (UINT n = 0; n < 16; ++n)
    {
        items.push_back({first + n, kTexts[n]});
    }
    return items;
}

// What the document menus of the templates differ in.
struct DocumentMenuKind
{
    bool print;                      // the view prints (Ctrl+P)
    bool movie;                      // the movie's graphics menu and its view's module commands
    std::vector<MenuItem> frameBars; // the frame's own tool bar toggles (menu "Toolbar")
};

// The menu of a document template: the commands of the document (which work from every view of the case), of the
// main frame, and of the template's own frame and view. Texts and keys as the command tables give them.
void DocumentMenu(CMenu& menu, const DocumentMenuKind& kind)
{
    std::vector<MenuItem> datei = {{ID_FILE_NEW, "&Neu\tStrg+N"},
                                   {ID_OPEN_NEW_TEMPLATE, "Datei Neu \xC3\xB6"
                                                          "ffnen"},
                                   {ID_FILE_OPEN, "\xC3\x96"
                                                  "&ffnen...\tStrg+O"},
                                   {ID_FILE_CLOSE, "Schlie\xC3\x9F"
                                                   "en\tStrg+W"},
                                   {ID_FILE_SAVE, "S&peichern\tStrg+S"},
                                   {ID_FILE_SAVE_AS, "Speichern &unter...\tStrg+Shift+S"},
                                   {ID_CREATE_BACKUP, "Sicherungskopie erstellen\tAlt+S"},
                                   {ID_GUTACHTEN_TRANSFER, "Gutachten - Transfer"},
                                   {0, nullptr},
                                   {ID_REPORT, "Report erstellen"},
                                   {ID_DATENEXPORT, "Datenexport"},
                                   {ID_EDITOR, "Editor"},
                                   {ID_LAYERLISTE, "Layerliste"},
                                   {0, nullptr}};
    if (kind.print)
    {
        datei.push_back({ID_FILE_PRINT, "&Drucken...\tStrg+P"});
    }
    datei.insert(datei.end(), {{ID_FILE_PRINT_SETUP, "Drucker&einrichtung..."},
                               {0, nullptr},
                               {ID_FILE_MRU_FILE1, "Letzte Datei"},
                               {ID_OPEN_BACKUP, "Sicherungskopie \xC3\xB6"
                                                "ffnen"},
                               {0, nullptr},
                               {ID_APP_EXIT, "&Beenden"}});
    AppendPopup(menu, datei, "&Datei");
    AppendPopup(menu, {{ID_COPY_BITMAP, "Grafik &kopieren in Zwischenablage\tDruck"}}, "&Bearbeiten");
    if (kind.movie)
    {
        AppendPopup(
            menu,
            {{0,
              "&Grafik Utilities",
              {{ID_MV_AMPELN, "&Ampeln"}, {ID_KOORDINATENANZEIGE, "K&oordinaten"}, {ID_MV_MENTOVIS, "Mentovis"}}},
             {ID_MV_SICHTLINIEN, "    &Sichtbarkeitslinien"},
             {ID_MV_EINSTELLUNGEN, "    &Einstellungen"},
             {ID_FIXIEREN, "    &Fixieren\tF3"},
             {ID_KURVEN_NULLPUNKT, "Kurven in Nullpunkt schieben"},
             {0, nullptr},
             {ID_DARSTELLMODUS, "Da&rstellmodus"},
             {ID_SERIENBILDER, "Serienbilder / AVI erzeugen"},
             {ID_3D_VIEW, "3D Darstellung"},
             {ID_3D_KAMERA, "3D Kamera anzeigen"}},
            "&Grafik");
    }
    std::vector<MenuItem> module = {{ID_MOD_V_KONST, "&V=konst.\tF5"},
                                    {ID_MOD_REAGIEREN_BREMSEN, "&Reagieren-Bremsen\tStrg+F5"},
                                    {ID_MOD_WEG_ZEIT_RECHNEN, "&Weg-Zeit-Rechnen\tF6"},
                                    {ID_MOD_CALCULATOR, "&Calculator\tAlt+F6"},
                                    {ID_MOD_UPN, "Taschenrechner\tF7"},
                                    {0, nullptr},
                                    {ID_MOD_UEBERHOLEN, "&\xC3\x9C"
                                                        "berhol-Vorgang"},
                                    {ID_MOD_VERMEIDBARKEIT, "&Vermeidbarkeit"},
                                    {ID_MOD_LOS_ABBREMSEN, "&Losfahren-Abbremsen"},
                                    {ID_MOD_EINBIEGEUNFALL, "&Einbiegeunfall"},
                                    {ID_MOD_AUFFAHRUNFALL, "&Auffahrunfall"},
                                    {ID_MOD_SPURWECHSEL, "&Spurwechsel-Vorgang"},
                                    {ID_MOD_ABBIEGEN, "A&bbiege-Vorgang"},
                                    {ID_MOD_GRENZ_V, "Kurvengrenzgeschw."},
                                    {ID_MOD_BESCHLEUNIGUNG, "Beschleunigung (&Gef\xC3\xA4"
                                                            "lle)"},
                                    {ID_MOD_MR_BREMSUNG, "Motorradbremsung"},
                                    {ID_MOD_KURVENBREMSUNG, "Kurvenbremsung"},
                                    {ID_MOD_MR_AUSWEICHEN, "Ausweichen Motorrad"},
                                    {ID_MOD_WURFWEITE, "&Wurfweite"},
                                    {ID_MOD_HALBE_SICHT, "&Halbe Sicht"},
                                    {ID_MOD_VORRANG, "&Vorrang Problem"},
                                    {ID_MOD_RADKONTAKT, "Radkontaktspuren"},
                                    {ID_MOD_FAHRRAD, "Fahrrad Kontaktspur"},
                                    {ID_MOD_LADUNGSSICHERUNG, "Ladungssicherung"},
                                    {0,
                                     "&Fu\xC3\x9Fg\xC3\xA4ngerunfall",
                                     {{ID_FG_UNFALL, "Fu\xC3\x9Fg\xC3\xA4ngerunfall"},
                                      {ID_FG_GEGENVERKEHR, "mit &Gegenverkehr"},
                                      {ID_FG_PARKENDES_FZG, "mit &parkendem Fahrzeug"},
                                      {ID_FG_SCHRANKENVERFAHREN, "&Schrankenverfahren"}}},
                                    {0, nullptr},
                                    {ID_KOLLI_VORWAERTS, "Kollisionsanalyse vorw\xC3\xA4rts"},
                                    {ID_KOLLI_OPTIMIERER, "Automatische Kollisionsanalyse"},
                                    {ID_KOLLI_SERIE, "Serienkollision"},
                                    {ID_KOLLI_SPURVERFOLGUNG, "Spurverfolgung + Kollisionsanalyse"},
                                    {ID_FAHRDYNAMIK, "Fahrdynamik"},
                                    {0, nullptr},
                                    {ID_MOD_FAHRLINIENIMPORT, "Allgemein / GPS"},
                                    {ID_MOD_GPX, "GPX Daten (Sportuhr)"},
                                    {ID_MOD_DDD, "DDD Tachodaten"},
                                    {ID_MOD_CDR, "CDR Daten"},
                                    {ID_MOD_ESO, "ESO Daten"},
                                    {ID_MOD_GOPRO, "GoPro Videos"},
                                    {ID_MOD_VIDEOANALYSE, "Videoanalyse"},
                                    {0, nullptr},
                                    {ID_AGI_FAHRZEUG, "Fahrzeug / bewegliches Objekt"},
                                    {ID_AGI_LANDSCHAFT, "Landschaft / stehendes Objekt"}};
    if (kind.movie)
    {
        module.insert(module.end(),
                      {{0, nullptr}, {ID_MV_LENKEN, "Lenken"}, {ID_MV_VIEWANGLE, "Sichtwinkel\xC3\xA4nderung"}});
    }
    AppendPopup(menu, module, "&Module");
    AppendPopup(menu, VehicleItems(ID_FZG_DATEN_1), "&Fahrzeugdaten");
    AppendPopup(menu, VehicleItems(ID_WZ_DATEN_1), "&Wegzeitdaten");
    std::vector<MenuItem> simulation = VehicleItems(ID_SIMU_DATEN_1);
    simulation.insert(simulation.end(), {{0, nullptr}, {ID_UMGEBUNGSDATEN, "Umgebungsdaten"}});
    AppendPopup(menu, simulation, "&Simulationsdaten");
    std::vector<MenuItem> bars = ToolbarItems();
    if (!kind.frameBars.empty())
    {
        bars.push_back({0, nullptr});
        bars.insert(bars.end(), kind.frameBars.begin(), kind.frameBars.end());
    }
    AppendPopup(menu,
                {{ID_VIEW_TOOLBAR, "&Symbolleiste"},
                 {ID_VIEW_STATUS_BAR, "S&tatusleiste"},
                 {ID_TOOLBAR_CONFIG, "&Symbolleisten"},
                 {0, "Toolbar", bars},
                 {0, nullptr},
                 {ID_DIAGRAMME, "&Diagramme\tCtrl+D"},
                 {ID_WEG_ZEIT_DIAGRAMM, "Weg-Zeit-Diagramm\tF8"},
                 {ID_MOVIE, "&Movie\tCtrl+M"},
                 {ID_GROSSE_UHR, "Gro\xC3\x9F"
                                 "e Uhr"},
                 {ID_NUMPAD, "NumPad EIN"}},
                "&Ansicht");
    AppendPopup(menu,
                {{ID_EINSTELLUNGEN, "Einstellungen"},
                 {ID_ZEITANPASSUNG, "&Zeitanpassung\tCtrl+T"},
                 {ID_ARBEITSZEIT_RESET, "Arbeitszeit AZ zur\xC3\xBC"
                                        "ck setzen"},
                 {ID_ASSISTENT, "Kestro Assistent"}},
                "&Optionen");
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
                 {ID_UPGRADE, "Upgrade zur Version 24.0\tAlt+U"},
                 {ID_ABOUT, "\xC3\x9C"
                            "ber Kestrova"}},
                "&?");
}

// The menus of the templates by their resource numbers.
void RegisterDocumentMenus()
{
    const DocumentMenuKind movie{true,
                                 true,
                                 {{ID_MV_BAR_MOVIE, "Movie Tools"},
                                  {ID_MV_BAR_DARST, "Fahrzeuge 1 - 8"},
                                  {ID_MV_BAR_DARST_2, "Fahrzeuge 9 - 16"}}};
    const DocumentMenuKind collision{true, false, {}};
    const DocumentMenuKind pathTime{false,
                                    false,
                                    {{ID_MV_BAR_DARST, "Fahrzeuge 1 - 8"},
                                     {ID_MV_BAR_DARST_2, "Fahrzeuge 9 - 16"},
                                     {ID_DIA_BAR_DARSTELLUNG, "Darstellung"}}};
    const DocumentMenuKind other{false, false, {}};
    CMenu::SetResource(IDR_MOVIE, [movie](CMenu& menu) { DocumentMenu(menu, movie); });
    CMenu::SetResource(IDR_KOLLISION, [collision](CMenu& menu) { DocumentMenu(menu, collision); });
    CMenu::SetResource(IDR_WEG_ZEIT_DIAGRAMM, [pathTime](CMenu& menu) { DocumentMenu(menu, pathTime); });
    for (UINT id : {IDR_INSASSENBELASTUNG, IDR_SIMULATIONSDIAGRAMME, IDR_3D, IDR_PHOTOGRAMMETRIE})
    {
        CMenu::SetResource(id, [other](CMenu& menu) { DocumentMenu(menu, other); });
    }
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
    RegisterDocumentMenus();
    CMenu::SetResource(IDR_TOOLBAR_MENU,
                       [](CMenu& menu)
                       {
                           std::vector<MenuItem> bars = ToolbarItems();
                           bars.push_back({ID_VIEW_STATUS_BAR, "Statusleiste"});
                           AppendPopup(menu, bars, "Symbolleisten");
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
