// The application's numbers, named once: commands, resources (menus, accelerators, toolbars and document templates
// share their resource number), dialogs and controls, strings of the language libraries, and messages of the data
// library. The framework's own numbers (ID_FILE_OPEN, ID_EDIT_COPY, AFX_IDS_..., ...) are in
// platform/mfc/afx_ids.h. Message maps, resource tables, language libraries and tests use these names; the desktop
// script accepts the command names through kes_id_names.h.
//
// Prefixes: ID_ commands, IDR_ resources, IDD_ dialog templates, IDC_ controls, IDS_ strings, IDP_ messages of the
// data library's message table, ID_ACCEL_ keys of the main accelerator table whose commands are handled by views
// that name them once they exist.
#pragma once

#include "platform/win32/win_types.h"

// Resources: menus, accelerators, toolbars and document templates.
inline constexpr UINT IDR_SRVR_INPLACE = 650;  // server menu and toolbar, active in place
inline constexpr UINT IDR_SRVR_EMBEDDED = 651; // server menu, open embedded
inline constexpr UINT IDR_CNTR_INPLACE = 652;  // container menu
inline constexpr UINT IDR_MAINFRAME = 655;     // main frame: menu, accelerators, icon, standard toolbar, caption
inline constexpr UINT IDR_MOVIE = 656;         // document templates, in the application's order
inline constexpr UINT IDR_KOLLISION = 657;
inline constexpr UINT IDR_WEG_ZEIT_DIAGRAMM = 658;
inline constexpr UINT IDR_INSASSENBELASTUNG = 659;
inline constexpr UINT IDR_SIMULATIONSDIAGRAMME = 663;
inline constexpr UINT IDR_3D = 664;
inline constexpr UINT IDR_PHOTOGRAMMETRIE = 665;
inline constexpr UINT IDR_TOOLBAR_MENU = 608; // the list of toolbars with their toggles

// Toolbar templates: the creation template of each bar and its icon-size templates.
inline constexpr UINT IDR_TB_WZ_1_BIS_8 = 605;
inline constexpr UINT IDR_TB_MODULE = 606;
inline constexpr UINT IDR_TB_MODULE_GROSS = 607;
inline constexpr UINT IDR_TB_KOLLISION = 609;
inline constexpr UINT IDR_TB_KLEIN = 610;
inline constexpr UINT IDR_TB_BEARBEITEN = 611;
inline constexpr UINT IDR_TB_GROSS = 612;
inline constexpr UINT IDR_TB_WZ_9_BIS_16 = 618;
inline constexpr UINT IDR_TB_TOOLS = 619;
inline constexpr UINT IDR_TB_FUSSGAENGER = 620;
inline constexpr UINT IDR_TB_BEARBEITEN_KLEIN = 645;
inline constexpr UINT IDR_TB_FUSSGAENGER_MITTEL = 697;
inline constexpr UINT IDR_TB_MITTEL = 698;
inline constexpr UINT IDR_TB_TOOLS_MITTEL = 700;
inline constexpr UINT IDR_TB_MODULE_MITTEL = 701;
inline constexpr UINT IDR_TB_KOLLISION_MITTEL = 712;
inline constexpr UINT IDR_TB_KOLLISION_KLEIN = 713;
inline constexpr UINT IDR_TB_KOLLISION_GROSS = 714;

// Toolbars (control ids; their toggle commands have the same numbers).
inline constexpr UINT ID_TOOLBAR_TOOLS = 2400;
inline constexpr UINT ID_TOOLBAR_WZ_1_BIS_8 = 2401;
inline constexpr UINT ID_TOOLBAR_STANDARD = 2403;
inline constexpr UINT ID_TOOLBAR_MODULE = 2404;
inline constexpr UINT ID_TOOLBAR_KOLLISION = 2406;
inline constexpr UINT ID_TOOLBAR_BEARBEITEN = 2412;
inline constexpr UINT ID_TOOLBAR_WZ_9_BIS_16 = 2416;
inline constexpr UINT ID_TOOLBAR_FUSSGAENGER = 2417;
inline constexpr UINT ID_TOOLBAR_FIRST = ID_TOOLBAR_TOOLS; // the range of the toggles' update handler
inline constexpr UINT ID_TOOLBAR_LAST = ID_TOOLBAR_FUSSGAENGER;

// Commands of the application and its main frame.
inline constexpr UINT ID_COPY_BITMAP = 2094;
inline constexpr UINT ID_UPDATE = 2136;
inline constexpr UINT ID_MANUAL = 2137;
inline constexpr UINT ID_HOME_PAGE = 2138;
inline constexpr UINT ID_PARTNER_PAGE = 2139;
inline constexpr UINT ID_STEP_RECORDER = 2178;
inline constexpr UINT ID_EINSTELLUNGEN = 2223;
inline constexpr UINT ID_OPEN_WINDROSE = 2334;
inline constexpr UINT ID_OPEN_BACKUP = 2335;
inline constexpr UINT ID_SAVE_TOOLBAR_POSITIONS = 2375;
inline constexpr UINT ID_ABOUT = 2460;
inline constexpr UINT ID_TILE_ONE_BELOW_OTHER = 2461;
inline constexpr UINT ID_TILE_SIDE_BY_SIDE = 2462;
inline constexpr UINT ID_TOOLBAR_CONFIG = 12053;
inline constexpr UINT ID_CREATE_BACKUP = 12059;
inline constexpr UINT ID_OPEN_NEW_TEMPLATE = 12060;
inline constexpr UINT ID_UPGRADE = 20387;

// Commands of the documents and views (toolbar buttons and accelerators of the main frame).
inline constexpr UINT ID_FZG_DATEN_1 = 2100; // vehicle data of vehicles 1 to 16: ID_FZG_DATEN_1 + n
inline constexpr UINT ID_WZ_DATEN_1 = 2120;  // path-time data of vehicles 1 to 16: ID_WZ_DATEN_1 + n
inline constexpr UINT ID_MOD_UEBERHOLEN = 2142;
inline constexpr UINT ID_MOD_VERMEIDBARKEIT = 2143;
inline constexpr UINT ID_MOD_WEG_ZEIT_RECHNEN = 2144;
inline constexpr UINT ID_MOD_LOS_ABBREMSEN = 2145;
inline constexpr UINT ID_MOD_EINBIEGEUNFALL = 2146;
inline constexpr UINT ID_MOD_AUFFAHRUNFALL = 2147;
inline constexpr UINT ID_MOD_SPURWECHSEL = 2148;
inline constexpr UINT ID_MOD_ABBIEGEN = 2149;
inline constexpr UINT ID_MOD_CALCULATOR = 2152;
inline constexpr UINT ID_MOD_REAGIEREN_BREMSEN = 2153;
inline constexpr UINT ID_MOD_V_KONST = 2154;
inline constexpr UINT ID_KOLLI_VORWAERTS = 2156;
inline constexpr UINT ID_FG_GEGENVERKEHR = 2157;
inline constexpr UINT ID_FG_PARKENDES_FZG = 2158;
inline constexpr UINT ID_FG_SCHRANKENVERFAHREN = 2159;
inline constexpr UINT ID_FG_UNFALL = 2160;
inline constexpr UINT ID_KOLLI_SERIE = 2161;
inline constexpr UINT ID_KOLLI_SPURVERFOLGUNG = 2166;
inline constexpr UINT ID_KOLLI_OPTIMIERER = 2193;
inline constexpr UINT ID_ASSISTENT = 2198;
inline constexpr UINT ID_DIAGRAMME = 2201;
inline constexpr UINT ID_WEG_ZEIT_DIAGRAMM = 2202;
inline constexpr UINT ID_FAHRDYNAMIK = 2207;
inline constexpr UINT ID_KURVEN_NULLPUNKT = 2213;
inline constexpr UINT ID_MOVIE = 2215;
inline constexpr UINT ID_FIXIEREN = 2218;
inline constexpr UINT ID_ZEITANPASSUNG = 2220;
inline constexpr UINT ID_EDITOR = 2222;
inline constexpr UINT ID_MOD_UPN = 2225;
inline constexpr UINT ID_POSITION_AT_CURSOR = 2226;
inline constexpr UINT ID_SERIENBILDER = 2228;
inline constexpr UINT ID_3D_VIEW = 2350;
inline constexpr UINT ID_UMGEBUNGSDATEN = 2566;
inline constexpr UINT ID_SIMULATIONSDATEN = 2569;
inline constexpr UINT ID_MOD_GRENZ_V = 2150;
inline constexpr UINT ID_MOD_BESCHLEUNIGUNG = 2151;
inline constexpr UINT ID_MOD_MR_BREMSUNG = 2171;
inline constexpr UINT ID_MOD_KURVENBREMSUNG = 2172;
inline constexpr UINT ID_MOD_WURFWEITE = 2173;
inline constexpr UINT ID_MOD_HALBE_SICHT = 2174;
inline constexpr UINT ID_MOD_VORRANG = 2175;
inline constexpr UINT ID_MOD_RADKONTAKT = 2176;
inline constexpr UINT ID_MOD_LADUNGSSICHERUNG = 2177;
inline constexpr UINT ID_MOD_FAHRLINIENIMPORT = 2179;
inline constexpr UINT ID_MOD_GPX = 2190;
inline constexpr UINT ID_MOD_MR_AUSWEICHEN = 2191;
inline constexpr UINT ID_MOD_FAHRRAD = 2192;
inline constexpr UINT ID_MOD_DDD = 2194;
inline constexpr UINT ID_MOD_CDR = 2195;
inline constexpr UINT ID_MOD_VIDEOANALYSE = 2196;
inline constexpr UINT ID_MOD_ESO = 2376;
inline constexpr UINT ID_MOD_GOPRO = 2394;
inline constexpr UINT ID_KOLLI_VORWAERTS_MASKE = 2592; // the forward collision analysis as a calculation mask sends it
inline constexpr UINT ID_REPORT = 2197;
inline constexpr UINT ID_INSBEL_DIA = 2205; // sent by a calculation mask
inline constexpr UINT ID_KOLLI_DIA = 2206;  // sent by the collision mask
inline constexpr UINT ID_ARBEITSZEIT_RESET = 2209;
inline constexpr UINT ID_DARSTELLMODUS = 2210;
inline constexpr UINT ID_LAYERLISTE = 2227;
inline constexpr UINT ID_NUMPAD = 2236;
inline constexpr UINT ID_3D_KAMERA = 2372;
inline constexpr UINT ID_AGI_FAHRZEUG = 2463;
inline constexpr UINT ID_AGI_LANDSCHAFT = 2464;
inline constexpr UINT ID_SIMU_DATEN_1 = 2550; // simulation data of vehicles 1 to 16: ID_SIMU_DATEN_1 + n
inline constexpr UINT ID_SIMU_BASIS_DATEN = 2567;
inline constexpr UINT ID_SIMU_DIA = 2571;          // sent by a calculation mask
inline constexpr UINT ID_FAHRDYNAMIK_MASKE = 2572; // driving dynamics as a calculation mask sends it
inline constexpr UINT ID_DATENEXPORT = 12050;
inline constexpr UINT ID_GUTACHTEN_TRANSFER = 12054;
inline constexpr UINT ID_GROSSE_UHR = 12367;
inline constexpr UINT ID_PREVIOUS_ZOOM = 14274;
inline constexpr UINT ID_PLAY_TOGGLE = 16520;

inline constexpr UINT ID_ACCEL_F2 = 105;
inline constexpr UINT ID_ACCEL_F12 = 2097;
inline constexpr UINT ID_ACCEL_PAGE_DOWN = 2230;
inline constexpr UINT ID_ACCEL_PAGE_UP = 2231;
inline constexpr UINT ID_ACCEL_Z = 2242;
inline constexpr UINT ID_ACCEL_F10 = 2316;
inline constexpr UINT ID_ACCEL_M = 2500;
inline constexpr UINT ID_ACCEL_SHIFT_F = 2573;
inline constexpr UINT ID_ACCEL_F11 = 12055;
inline constexpr UINT ID_ACCEL_ESCAPE = 14250;
inline constexpr UINT ID_ACCEL_F9 = 14271;
inline constexpr UINT ID_ACCEL_ALT_0 = 15511;
inline constexpr UINT ID_ACCEL_SHIFT_F4 = 24336;

// Dialogs and their controls.
inline constexpr UINT IDD_ABOUTBOX = 531;
inline constexpr UINT IDD_SPLASH = 568;
inline constexpr UINT IDD_WELCOME = 60608;
inline constexpr UINT IDD_ASSISTANT = 60607;
inline constexpr UINT IDD_CFG_ALLGEMEIN = 102; // the pages of the settings sheet
inline constexpr UINT IDD_CFG_AMPEL = 443;
inline constexpr UINT IDD_CFG_SPIEGEL = 540;
inline constexpr UINT IDD_CFG_SICHTWINKEL = 541;
inline constexpr UINT IDD_CFG_INSASSENBELASTUNG = 542;
inline constexpr UINT IDD_CFG_RECHENMASKE = 543;
inline constexpr UINT IDD_CFG_SPEICHERN = 544;
inline constexpr UINT IDD_CFG_VERZEICHNISSE = 545;
inline constexpr UINT IDD_CFG_GRAFIK = 546;
inline constexpr UINT IDD_CFG_KOLLISION = 547;
inline constexpr UINT IDC_BUILD_DATE = 12645;

// Status bar panes.
inline constexpr UINT ID_INDICATOR_HELP = 700;

// Strings of the language libraries.
inline constexpr UINT IDS_OLE_INIT_FAILED = 654;
inline constexpr UINT IDS_BAD_FILE = 1940;
inline constexpr UINT IDS_TAKE_OVER_SETTINGS = 12715;
inline constexpr UINT IDS_FAHRZEUG = 15015;
inline constexpr UINT IDS_MASK_FIELDS = 16881;
inline constexpr UINT IDS_INPUT_FIELD = 16882;
inline constexpr UINT IDS_RESULT_FIELD = 16883;
inline constexpr UINT IDS_MASK_SHEET_TITLE = 16884;
inline constexpr UINT IDS_COPY_BITMAP_OF = 16885;
inline constexpr UINT IDS_COPY_BITMAP = 16886;

inline constexpr UINT IDS_EINSTELLUNGEN = 12314; // caption of the settings sheet
inline constexpr UINT IDS_NO_NEW_UPDATE = 12717;
inline constexpr UINT IDS_NO_CONNECTION = 12718;
inline constexpr UINT IDS_NEW_VERSION = 12719;
inline constexpr UINT IDS_TEXT_ALIGN_LEFT = 14259; // the four text alignments of the graphics settings, in order
inline constexpr UINT IDS_TEXT_ALIGN_CENTRE = 14260;
inline constexpr UINT IDS_TEXT_ALIGN_RIGHT = 14261;
inline constexpr UINT IDS_TEXT_ALIGN_FIT = 14262;
inline constexpr UINT IDS_FILTER_LINES = 16859;
inline constexpr UINT IDS_FILTER_PROGRAMS = 16861;
inline constexpr UINT IDS_WELCOME = 20386;

// Messages of the data library's message table.
inline constexpr int IDP_CREATE_TEXT_FILE = 1005;
inline constexpr int IDP_LOAD_BACKUP = 1010;
inline constexpr int IDP_PROGRAM_FAILED = 1053;
inline constexpr int IDP_FILE_NOT_FOUND = 1150;
