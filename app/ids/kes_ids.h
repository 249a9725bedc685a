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

// Full-colour bitmaps of the main toolbars in the three icon sizes (40 x 36, 20 x 18, 30 x 27).
inline constexpr UINT IDB_TB_STANDARD_GROSS = 637;
inline constexpr UINT IDB_TB_STANDARD_KLEIN = 638;
inline constexpr UINT IDB_TB_STANDARD_MITTEL = 682;
inline constexpr UINT IDB_TB_BEARBEITEN_GROSS = 643;
inline constexpr UINT IDB_TB_BEARBEITEN_KLEIN = 644;
inline constexpr UINT IDB_TB_BEARBEITEN_MITTEL = 679;
inline constexpr UINT IDB_TB_TOOLS_GROSS = 623;
inline constexpr UINT IDB_TB_TOOLS_KLEIN = 624;
inline constexpr UINT IDB_TB_TOOLS_MITTEL = 689;
inline constexpr UINT IDB_TB_WZ_1_BIS_8_GROSS = 639;
inline constexpr UINT IDB_TB_WZ_1_BIS_8_KLEIN = 640;
inline constexpr UINT IDB_TB_WZ_1_BIS_8_MITTEL = 681;
inline constexpr UINT IDB_TB_WZ_9_BIS_16_GROSS = 641;
inline constexpr UINT IDB_TB_WZ_9_BIS_16_KLEIN = 642;
inline constexpr UINT IDB_TB_WZ_9_BIS_16_MITTEL = 680;
inline constexpr UINT IDB_TB_MODULE_GROSS = 625;
inline constexpr UINT IDB_TB_MODULE_KLEIN = 626;
inline constexpr UINT IDB_TB_MODULE_MITTEL = 688;
inline constexpr UINT IDB_TB_FUSSGAENGER_GROSS = 621;
inline constexpr UINT IDB_TB_FUSSGAENGER_KLEIN = 622;
inline constexpr UINT IDB_TB_FUSSGAENGER_MITTEL = 690;
inline constexpr UINT IDB_TB_KOLLISION_GROSS = 633;
inline constexpr UINT IDB_TB_KOLLISION_KLEIN = 634;
inline constexpr UINT IDB_TB_KOLLISION_MITTEL = 684;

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
inline constexpr UINT ID_SAVE_3D_PICTURE = 2095; // the 3D view's picture into a file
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
// The 3D frame's camera tool bar.
inline constexpr UINT ID_3D_NARROW_VIEW = 2351; // "Vergrößert das Bild"
inline constexpr UINT ID_3D_WIDEN_VIEW = 2352;
inline constexpr UINT ID_3D_PAN_UP = 2353;
inline constexpr UINT ID_3D_PAN_DOWN = 2354;
inline constexpr UINT ID_3D_PAN_LEFT = 2355;
inline constexpr UINT ID_3D_PAN_RIGHT = 2356;
inline constexpr UINT ID_3D_MOVE_FORWARD = 2357;
inline constexpr UINT ID_3D_MOVE_BACK = 2358;
inline constexpr UINT ID_3D_TURN_RIGHT = 2359;
inline constexpr UINT ID_3D_TURN_LEFT = 2360;
inline constexpr UINT ID_3D_TURN_UP = 2361;
inline constexpr UINT ID_3D_TURN_DOWN = 2362;
inline constexpr UINT ID_3D_CAMERA_DIALOG = 2363;
inline constexpr UINT ID_3D_LIGHT_DIALOG = 2364;
inline constexpr UINT ID_3D_VIEW_ZX = 2366;
inline constexpr UINT ID_3D_VIEW_ZY = 2367;
inline constexpr UINT ID_3D_VIEW_TOP = 2368;
inline constexpr UINT ID_3D_VIEW_3D = 2369;
inline constexpr UINT ID_3D_OPTIONS_DIALOG = 2371;
inline constexpr UINT ID_3D_ADAPTER_DIALOG = 2373; // no menu, tool bar or key sends it
inline constexpr UINT ID_3D_TOOLBAR = 2415;        // shows or hides the 3D tool bar (also the bar's window id)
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
inline constexpr UINT ID_BMP_SAVE = 14248;
inline constexpr UINT ID_FZG_FILLED = 2248;
inline constexpr UINT ID_PLAY_TOGGLE = 16520;
// The movie view and its frame.
inline constexpr UINT ID_MV_DRUCKEN = 2005;   // prints the view through its print preview, as Ctrl+P does
inline constexpr UINT ID_MV_PRT_OPT = 2006;   // the print options of the frame's scene view
inline constexpr UINT ID_MV_PAN_LINKS = 2075; // moves the picture: the view looks further left, right, up, down
inline constexpr UINT ID_MV_PAN_RECHTS = 2076;
inline constexpr UINT ID_MV_PAN_OBEN = 2077;
inline constexpr UINT ID_MV_PAN_UNTEN = 2078;
inline constexpr UINT ID_MV_BAR_MOVIE = 2405;   // shows or hides the movie tool bar (also the bar's window id)
inline constexpr UINT ID_MV_BAR_DARST = 2407;   // ... the display tool bar of vehicles 1 to 8
inline constexpr UINT ID_MV_BAR_DARST_2 = 2408; // ... the display tool bar of vehicles 9 to 16
inline constexpr UINT ID_MV_BMP_PRINT = 14247;  // library functions of the scene views that this build lacks
inline constexpr UINT ID_MV_SCALE_BKG_OBJ = 14252;
inline constexpr UINT ID_MV_MAKE_MESH = 14269;
inline constexpr UINT ID_MV_BMP_RECTIFICATION = 40595;
inline constexpr UINT ID_MV_SCHALTER = 14268;        // the on/off switch of the configuration that the view toggles
inline constexpr UINT ID_DIA_BAR_DARSTELLUNG = 2593; // shows or hides the path-time diagram's settings bar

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

// Settings page "Allgemein".
inline constexpr UINT IDC_REAKTIONSDAUER = 11600;
inline constexpr UINT IDC_SCHWELLDAUER = 11601;
inline constexpr UINT IDC_REIBUNGSKOEFFIZIENT = 11602;
inline constexpr UINT IDC_VERZOEGERUNG_AUSWAHL = 11615;
inline constexpr UINT IDC_ANZEIGEDAUER = 11603;
inline constexpr UINT IDC_TEXT_GUTACHTEN = 11618;
inline constexpr UINT IDC_SPRACHE = 11616;
inline constexpr UINT IDC_PIXELFAKTOR = 11619;
inline constexpr UINT IDC_MASSSTAB_DRUCKEN = 11620;
inline constexpr UINT IDC_MAUSRAD_FUNKTION = 11622;
inline constexpr UINT IDC_ZOOM_MAUSPOSITION = 11630;
inline constexpr UINT IDC_MESHWEITE = 11623;
inline constexpr UINT IDC_DOPPELKLICK_EIGENSCHAFTEN = 11629;
inline constexpr UINT IDC_VOREINGESTELLTE_VERZEICHNISSE = 11632;
inline constexpr UINT IDC_ICON_KLEIN = 12646;
inline constexpr UINT IDC_ICON_MITTEL = 12648;
inline constexpr UINT IDC_ICON_GROSS = 12647;
inline constexpr UINT IDC_AUTO_UPDATE = 11634;

// Settings page "Speichern".
inline constexpr UINT IDC_BAK = 10636;
inline constexpr UINT IDC_LETZTES_GUTACHTEN = 10634;
inline constexpr UINT IDC_SICHERUNGSZEIT = 10632;
inline constexpr UINT IDC_RECOVER = 10637;
inline constexpr UINT IDC_USE_PROXY = 20252;
inline constexpr UINT IDC_PROXY_ADDRESS = 20251;
inline constexpr UINT IDC_PROXY_PORT = 20253;
inline constexpr UINT IDC_USE_PROXY_PASSWORD = 20254;
inline constexpr UINT IDC_PROXY_USER = 20255;
inline constexpr UINT IDC_PROXY_PASSWORD = 20256;
inline constexpr UINT IDC_LOG_HARD = 20353;

// Settings page "Verzeichnisse": each folder's edit and its browse button.
inline constexpr UINT IDC_PFAD_BITMAP = 10635;
inline constexpr UINT IDC_BROWSE_BITMAP = 12301;
inline constexpr UINT IDC_PFAD_DIR_AUSGABE = 10602;
inline constexpr UINT IDC_BROWSE_DIR_AUSGABE = 12300;
inline constexpr UINT IDC_PFAD_DXF = 10604;
inline constexpr UINT IDC_BROWSE_DXF = 12302;
inline constexpr UINT IDC_PFAD_DXF2 = 12338;
inline constexpr UINT IDC_BROWSE_DXF2 = 12339;
inline constexpr UINT IDC_PFAD_EMF = 10606;
inline constexpr UINT IDC_BROWSE_EMF = 12305;
inline constexpr UINT IDC_PFAD_EDITOR = 10605;
inline constexpr UINT IDC_BROWSE_EDITOR = 12304;
inline constexpr UINT IDC_PFAD_PLAYER = 10610;
inline constexpr UINT IDC_BROWSE_PLAYER = 12309;
inline constexpr UINT IDC_PFAD_D3D = 10611;
inline constexpr UINT IDC_BROWSE_D3D = 12310;
inline constexpr UINT IDC_PFAD_LINES = 10612;
inline constexpr UINT IDC_BROWSE_LINES = 12311;

// Settings page "Rechenmaske".
inline constexpr UINT IDC_FARBANPASSUNG = 10633;
inline constexpr UINT IDC_ERGEBNISSE_FETT = 10631;
inline constexpr UINT IDC_PHASENGRENZEN = 20218;
inline constexpr UINT IDC_FIXPUNKT = 20219;
inline constexpr UINT IDC_EINHEIT = 11635;
inline constexpr UINT IDC_DEZIMALTRENNZEICHEN = 11621;

// Settings pages of the calculation defaults.
inline constexpr UINT IDC_MASSENANTEIL_OBERKOERPER = 11611;
inline constexpr UINT IDC_ABSTAND_SITZFLAECHE = 11612;
inline constexpr UINT IDC_INTEGRATIONSSCHRITTWEITE = 11613;
inline constexpr UINT IDC_ZAHLENLAUF = 11614;
inline constexpr UINT IDC_OBERGRENZE = 11608;
inline constexpr UINT IDC_UNTERGRENZE = 11609;
inline constexpr UINT IDC_PRAXISFAKTOR = 11610;
inline constexpr UINT IDC_INNENBREITE = 11604;
inline constexpr UINT IDC_INNENABSTAND = 11605;
inline constexpr UINT IDC_AUSSENBREITE = 11606;
inline constexpr UINT IDC_AUSSENABSTAND = 11607;
inline constexpr UINT IDC_EINDRINGDAUER_FZG_FZG = 11626;
inline constexpr UINT IDC_EINDRINGDAUER_HINDERNIS = 11627;
inline constexpr UINT IDC_FEDERVERSTAERKUNG = 11624;
inline constexpr UINT IDC_DAEMPFUNGSVERSTAERKUNG = 11625;
inline constexpr UINT IDC_MITTELPUNKTKOORDINATEN = 11628;
inline constexpr UINT IDC_STANDARD_MASKENGROESSE = 11633;

// Settings page "Ampel": durations, the cycle radio buttons, the spin buttons and two controls the page hides.
inline constexpr UINT IDC_AMPEL_GRUEN = 10472;
inline constexpr UINT IDC_AMPEL_GRUEN_BLINK = 10474;
inline constexpr UINT IDC_AMPEL_AUS = 10484;
inline constexpr UINT IDC_AMPEL_GELB = 10476;
inline constexpr UINT IDC_AMPEL_ROT = 10478;
inline constexpr UINT IDC_AMPEL_ROT_GELB = 10481;
inline constexpr UINT IDC_AMPEL_GELB_BLINK = 10486;
inline constexpr UINT IDC_AMPEL_VOLL = 10482;
inline constexpr UINT IDC_AMPEL_NUR_GELB_BLINK = 10483;
inline constexpr UINT IDC_AMPEL_SPIN_1 = 14529;
inline constexpr UINT IDC_AMPEL_SPIN_2 = 14530;
inline constexpr UINT IDC_AMPEL_SPIN_3 = 14527;
inline constexpr UINT IDC_AMPEL_SPIN_4 = 14525;
inline constexpr UINT IDC_AMPEL_SPIN_5 = 14526;
inline constexpr UINT IDC_AMPEL_SPIN_6 = 14528;
inline constexpr UINT IDC_AMPEL_SPIN_7 = 14531;
inline constexpr UINT IDC_AMPEL_HIDDEN_1 = 14532;
inline constexpr UINT IDC_AMPEL_HIDDEN_2 = 14524;

// Settings page "Grafik-Einstellungen"; the palette buttons are IDC_PALETTE_FIRST + i (i 0 to 34), the commands of a
// second palette IDC_TYRE_PALETTE_FIRST + i.
inline constexpr UINT IDC_GITTER = 16148;
inline constexpr UINT IDC_ACHSENKREUZ = 16149;
inline constexpr UINT IDC_FZG_AUSGEFUELLT = 16226;
inline constexpr UINT IDC_KFZ_BEZIFFERN = 16150;
inline constexpr UINT IDC_BREITE_SPUREN = 16143;
inline constexpr UINT IDC_LINIENSTAERKE_FZG = 12221;
inline constexpr UINT IDC_FZG_GERUNDET = 16159;
inline constexpr UINT IDC_RAEDER_FZG_FARBE = 16224;
inline constexpr UINT IDC_ANTIALIASING = 20182;
inline constexpr UINT IDC_MUSTER = 14612;
inline constexpr UINT IDC_BMP_SCALING = 20183;
inline constexpr UINT IDC_TEXT_FONT_SIZE = 20217;
inline constexpr UINT IDC_TEXT_ALIGN = 20185;
inline constexpr UINT IDC_AGI_SCALING = 20264;
inline constexpr UINT IDC_LINKS_VERKEHR = 20354;
inline constexpr UINT IDC_DIAGRAMM_GITTER = 16145;
inline constexpr UINT IDC_ORDNER = 16146;
inline constexpr UINT IDC_BEZIFFERN = 16147;
inline constexpr UINT IDC_AS_EINRASTEND = 16144;
inline constexpr UINT IDC_DIAGRAMM_LINIENSTAERKE = 12222;
inline constexpr UINT IDC_BREMSLICHT_ZEICHNEN = 16158;
inline constexpr UINT IDC_STRAHLEN_BREMSLICHT = 16156;
inline constexpr UINT IDC_STRAHLENLAENGE = 16157;
inline constexpr UINT IDC_PFEILE_LANG = 16221;
inline constexpr UINT IDC_PFEILE_BREIT = 16222;
inline constexpr UINT IDC_BEMASSEN = 14811;
inline constexpr UINT IDC_SCHRIFTGROESSE = 2329;
inline constexpr UINT IDC_BREITE_MITTELLINIE = 14583;
inline constexpr UINT IDC_LAYOUT_DRUCK = 14584;
inline constexpr UINT IDC_SPLINE_DICKE = 14593;
inline constexpr UINT IDC_SPLINEART = 14594;
inline constexpr UINT IDC_LINIE_DICKE = 14595;
inline constexpr UINT IDC_LINIEART = 14596;
inline constexpr UINT IDC_FARBE_MODE_FZG = 16176;
inline constexpr UINT IDC_FARBE_MODE_RAEDER = 16177;
inline constexpr UINT IDC_FARBE_FZG = 16155;
inline constexpr UINT IDC_CURRENT_COLOR = 14980;
inline constexpr UINT IDC_SECOND_COLOR = 14981;
inline constexpr UINT IDC_PALETTE_FIRST = 14900;
inline constexpr UINT IDC_TYRE_PALETTE_FIRST = 14940;

// Welcome dialog.
inline constexpr UINT IDC_WELCOME_TEXT = 20383;
inline constexpr UINT IDC_DONT_SHOW_AGAIN = 20384;
inline constexpr UINT IDC_START_ASSISTANT = 20385;

// Assistant; its check boxes are IDC_ASSIST_FIRST_CHECK + i (i 0 to 11).
inline constexpr UINT IDC_ASSIST_PAGE_TEXT = 20358;
inline constexpr UINT IDC_ASSIST_FIRST_CHECK = 20359;
inline constexpr UINT IDC_ASSIST_ANSWER_1 = 20371;
inline constexpr UINT IDC_ASSIST_ANSWER_2 = 20372;
inline constexpr UINT IDC_ASSIST_ANSWER_3 = 20373;
inline constexpr UINT IDC_ASSIST_ANSWER_4 = 20377;
inline constexpr UINT IDC_ASSIST_ANSWER_5 = 20378;
inline constexpr UINT IDC_ASSIST_VEHICLE = 20376;
inline constexpr UINT IDC_ASSIST_BACK = 20374;
inline constexpr UINT IDC_ASSIST_FORWARD = 20375;
inline constexpr UINT IDC_ASSIST_VIDEO = 20380;
inline constexpr UINT IDC_ASSIST_COPY_LINK = 20382;

// Splash window.
inline constexpr UINT IDC_SPLASH_PICTURE = 376;
inline constexpr UINT IDC_SPLASH_BITMAP = 12236;
inline constexpr UINT IDC_SPLASH_TITLE = 103;
inline constexpr UINT IDC_SPLASH_STATUS = 12235;
inline constexpr UINT IDC_SPLASH_FRAME_1 = 517;
inline constexpr UINT IDC_SPLASH_FRAME_2 = 518;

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
inline constexpr UINT IDS_KOMPASS = 17059;        // name of the north cross and of the scene's wind rose
inline constexpr UINT IDS_SUN_DIRECTION = 17060;  // name of the sun rose
inline constexpr UINT IDS_SUN_ROSE_FAILED = 1945; // the sun rose could not be made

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
inline constexpr UINT IDS_FILTER_3D_PICTURE = 17035; // file types and title of the 3D view's picture dialog
inline constexpr UINT IDS_SAVE_3D_PICTURE = 17036;
inline constexpr UINT IDS_WELCOME = 20386;

// Messages of the data library's message table.
inline constexpr int IDP_CREATE_TEXT_FILE = 1005;
inline constexpr int IDP_LOAD_BACKUP = 1010;
inline constexpr int IDP_PROGRAM_FAILED = 1053;
inline constexpr int IDP_FILE_NOT_FOUND = 1150;

// Vehicle and scene data dialogs: templates.
inline constexpr UINT IDD_FZG_GEOMETRIE = 404;
inline constexpr UINT IDD_FAHRDYNAMIK = 410;
inline constexpr UINT IDD_SIMULATION_GROSS = 411;
inline constexpr UINT IDD_UMGEBUNGSNEIGUNG = 412;
inline constexpr UINT IDD_SIMULATION_BASIS = 413;
inline constexpr UINT IDD_BREMSKRAFT = 414;
inline constexpr UINT IDD_LKW = 415;
inline constexpr UINT IDD_KURSVERFOLGUNG = 416;
inline constexpr UINT IDD_SIMULATION_KLEIN = 420;
inline constexpr UINT IDD_REIFEN = 480;
inline constexpr UINT IDD_TANDEM = 554;
inline constexpr UINT IDD_ANHAENGER = 564;
inline constexpr UINT IDD_SATTEL = 582;
inline constexpr UINT IDD_SICHTLINIEN = 584;
inline constexpr UINT IDD_SICHTWINKEL = 585;

// Controls the vehicle dialogs share.
inline constexpr UINT IDC_FZG_OK = 100;
inline constexpr UINT IDC_FZG_VORHER = 112;
inline constexpr UINT IDC_FZG_NACHHER = 113;
inline constexpr UINT IDC_FZG_KOPIEREN = 106;
inline constexpr UINT IDC_FZG_LOESCHEN = 107; // each dialog's own use: driving dynamics, reset, clear all
inline constexpr UINT IDC_FZG_UEBERTRAGEN = 109;
inline constexpr UINT IDC_FZG_COMBO = 8406;
inline constexpr UINT IDC_FZG_HILFE = 9;

// Truck dialog.
inline constexpr UINT IDC_LKW_VORDERACHSE2 = 15509;
inline constexpr UINT IDC_LKW_HINTERACHSE2 = 15510;
inline constexpr UINT IDC_LKW_HINTERACHSE3 = 15511;
inline constexpr UINT IDC_LKW_VORDERACHS_ABSTAND = 15512;
inline constexpr UINT IDC_LKW_RADSTAND3 = 15513;
inline constexpr UINT IDC_LKW_ZWILLING1 = 15514; // twin tyres on rear axles 1 to 3: IDC_LKW_ZWILLING1 + axle
inline constexpr UINT IDC_LKW_GELENKT = 15517;
inline constexpr UINT IDC_RADSTAND = 13026; // the wheelbases, as in the vehicle geometry dialog
inline constexpr UINT IDC_RADSTAND2 = 13027;

// Course-following dialog.
inline constexpr UINT IDC_KURS_VORSCHAU = 13422;
inline constexpr UINT IDC_KURS_KORR_WINKEL = 13423;
inline constexpr UINT IDC_KURS_KORR_QUER = 13424;
inline constexpr UINT IDC_KURS_KORR_BESCHL = 13425;
inline constexpr UINT IDC_KURS_LENKRAD_MAX = 13426;
inline constexpr UINT IDC_KURS_RAD_MAX = 13427;
inline constexpr UINT IDC_KURS_LENKRAD_RATE = 13428;
inline constexpr UINT IDC_KURS_LENKRAD_BESCHL = 13429;

// Simulation basics dialog: the seven start values of the vehicle shown, in the order of CKesData::SimuBasis.
inline constexpr UINT IDC_SIMUBAS_ERSTER = 13372;
inline constexpr UINT IDC_SIMUBAS_FZG = 50042;

// Simulation data dialog. The tables add the phase k (from 0) to the id of their row; wheel rows are in the order
// front left, front right, rear left, rear right (CKfzDaten::Rad).
inline constexpr UINT IDC_SIMU_REIFEN_BEGINN = 13255;
inline constexpr UINT IDC_SIMU_REIFEN[4] = {13205, 13210, 13215, 13220};
inline constexpr UINT IDC_SIMU_REIB_BEGINN = 13245;
inline constexpr UINT IDC_SIMU_REIB[4] = {13190, 13200, 13185, 13195};
inline constexpr UINT IDC_SIMU_BREMS_BEGINN = 13250;
inline constexpr UINT IDC_SIMU_BREMS[4] = {13165, 13170, 13175, 13180};
inline constexpr UINT IDC_SIMU_LENK_BEGINN = 13260;
inline constexpr UINT IDC_SIMU_LENKRAD = 13270;
inline constexpr UINT IDC_SIMU_ANSTIEG = 13280;
inline constexpr UINT IDC_SIMU_LENK_ENDE = 13289; // last control of the steering rows
inline constexpr UINT IDC_SIMU_PEDAL_BEGINN = 13320;
inline constexpr UINT IDC_SIMU_BREMSPEDAL = 13330;
inline constexpr UINT IDC_SIMU_GASPEDAL = 13340;
inline constexpr UINT IDC_SIMU_PHASENWERT = 13390;
inline constexpr UINT IDC_SIMU_PHASE = 13225;
inline constexpr UINT IDC_SIMU_RADWINKEL = 13154; // VL, VR, HL, HR at the selected steering phase
inline constexpr UINT IDC_SIMU_BESCHL = 13350;
inline constexpr UINT IDC_SIMU_ZAHL = 13400; // two further numbers
inline constexpr UINT IDC_SIMU_GLEICH_REIFEN = 13133;
inline constexpr UINT IDC_SIMU_GLEICH_BREMS = 13134;
inline constexpr UINT IDC_SIMU_GLEICH_REIB = 13135;
inline constexpr UINT IDC_SIMU_OPTION = 13388;
inline constexpr UINT IDC_SIMU_KURS = 13421;
inline constexpr UINT IDC_SIMU_KURS_DLG = 101;
inline constexpr UINT IDC_SIMU_KLEIN = 15566;
inline constexpr UINT IDC_SIMU_BILD = 210;

// Trailer dialogs: the buttons they share (models, database, second trailer) and the trailer dialog's controls.
inline constexpr UINT IDC_MODELL_2D = 125;
inline constexpr UINT IDC_MODELL_2D_LOESCHEN = 13034;
inline constexpr UINT IDC_MODELL_3D = 127;
inline constexpr UINT IDC_MODELL_3D_LOESCHEN = 13419;
inline constexpr UINT IDC_DATENBANK = 13042;
inline constexpr UINT IDC_ANHAENGER = 15493; // check box: a (second) trailer is towed
inline constexpr UINT IDC_ANHAENGER_DLG = 15494;
inline constexpr UINT IDC_SATTEL = 15495;
inline constexpr UINT IDC_SATTEL_DLG = 15496;
inline constexpr UINT IDC_TANDEM = 15497;
inline constexpr UINT IDC_TANDEM_DLG = 15498;
inline constexpr UINT IDC_ANH_HERSTELLER = 13046; // manufacturer, type, registration
inline constexpr UINT IDC_ANH_LAENGE = 13049;
inline constexpr UINT IDC_ANH_BREITE = 13050;
inline constexpr UINT IDC_ANH_RADSTAND12 = 13051;
inline constexpr UINT IDC_ANH_UEBERHANG = 13052;
inline constexpr UINT IDC_ANH_SPUR_VORN = 13053;
inline constexpr UINT IDC_ANH_SPUR_HINTEN = 13054;
inline constexpr UINT IDC_ANH_LEERMASSE = 13055;
inline constexpr UINT IDC_ANH_ISTMASSE = 13056;
inline constexpr UINT IDC_ANH_BELADUNG = 13057;
inline constexpr UINT IDC_ANH_EESMASSE = 13058;
inline constexpr UINT IDC_ANH_TRAEGHEIT = 13059;
inline constexpr UINT IDC_ANH_ACHSE2 = 13061;
inline constexpr UINT IDC_ANH_DEICHSEL = 13063;
inline constexpr UINT IDC_ANH_KUPPLUNG = 13064;
inline constexpr UINT IDC_ANH_WINKEL_HAENGER = 13065;
inline constexpr UINT IDC_ANH_WINKEL_DEICHSEL = 13066;
inline constexpr UINT IDC_ANH_SCHWERPUNKT = 13069;
inline constexpr UINT IDC_ANH_RADIUS_VORN = 13070;
inline constexpr UINT IDC_ANH_RADIUS_HINTEN = 13071;
inline constexpr UINT IDC_ANH_BREITE_VORN = 13072;
inline constexpr UINT IDC_ANH_BREITE_HINTEN = 13073;
inline constexpr UINT IDC_ANH_RADSTAND13 = 13074;
inline constexpr UINT IDC_ANH_ACHSE3 = 13099;
inline constexpr UINT IDC_ANH_DREHPUNKT = 13132;
inline constexpr UINT IDC_ANH_HOEHE = 13227;
inline constexpr UINT IDC_ANH_ZWILLING1 = 20208; // twin tyres on axles 1 to 3: IDC_ANH_ZWILLING1 + axle
inline constexpr UINT IDC_ANH_BILD = 204;

// Semi-trailer and tandem-trailer dialogs: the first control of the three names, and the picture.
inline constexpr UINT IDC_SATTEL_HERSTELLER = 13075;
inline constexpr UINT IDC_SATTEL_LAENGE = 13078;
inline constexpr UINT IDC_SATTEL_ACHSE12 = 13080;
inline constexpr UINT IDC_SATTEL_MITTELACHSE = 13081;
inline constexpr UINT IDC_SATTEL_LEERMASSE = 13083;
inline constexpr UINT IDC_SATTEL_ACHSE1 = 13093;
inline constexpr UINT IDC_SATTEL_ACHSE2 = 13098;
inline constexpr UINT IDC_SATTEL_ACHSE3 = 13094;
inline constexpr UINT IDC_SATTEL_FRONT = 13091;
inline constexpr UINT IDC_SATTEL_ZUG = 13092;
inline constexpr UINT IDC_SATTEL_DREHPUNKT = 13153;
inline constexpr UINT IDC_SATTEL_BILD = 205;
inline constexpr UINT IDC_TANDEM_HERSTELLER = 13110;
inline constexpr UINT IDC_TANDEM_LAENGE = 13113;
inline constexpr UINT IDC_TANDEM_FRONT = 13125;
inline constexpr UINT IDC_TANDEM_ZUG = 13126;
inline constexpr UINT IDC_TANDEM_ACHSE1 = 13127;
inline constexpr UINT IDC_TANDEM_DREHPUNKT = 13159;
inline constexpr UINT IDC_TANDEM_BILD = 208;
inline constexpr UINT IDC_RAD_RADIUS_VORN = 13036; // tyre radius and width, as in the vehicle geometry dialog
inline constexpr UINT IDC_RAD_BREITE_VORN = 13037;

// Driving-dynamics dialog (per-wheel controls in the order rear left, front right, front left, rear right where the
// ids run in a row).
inline constexpr UINT IDC_FDYN_GLEICH_TRAGF = 13136;
inline constexpr UINT IDC_FDYN_GLEICH_SCHRAEG = 13137;
inline constexpr UINT IDC_FDYN_FEDER_HL = 13138;
inline constexpr UINT IDC_FDYN_FEDER_VR = 13139;
inline constexpr UINT IDC_FDYN_FEDER_VL = 13140;
inline constexpr UINT IDC_FDYN_FEDER_HR = 13141;
inline constexpr UINT IDC_FDYN_PAAR_VORN = 13142;
inline constexpr UINT IDC_FDYN_PAAR_HINTEN = 13143;
inline constexpr UINT IDC_FDYN_REIFENWERT = 13144;
inline constexpr UINT IDC_FDYN_HAERTE = 13145;
inline constexpr UINT IDC_FDYN_GLEIT_HAFT = 13152;
inline constexpr UINT IDC_FDYN_SENSOR = 13160; // longitudinal, lateral, vertical
inline constexpr UINT IDC_FDYN_STRUKTUR = 13226;
inline constexpr UINT IDC_FDYN_VERSATZ = 13290;  // HL, HR, VL, VR, each longitudinal then lateral
inline constexpr UINT IDC_FDYN_TRAGF_HL = 13298; // HL, HR, VL, VR
inline constexpr UINT IDC_FDYN_LOADINDEX = 13302;
inline constexpr UINT IDC_FDYN_LOADINDEX_LABEL = 13303;
inline constexpr UINT IDC_FDYN_SCHRAEG_HL = 13305;   // HL, HR, VL, VR
inline constexpr UINT IDC_FDYN_ANTRIEB_VORN = 13309; // front, rear, all wheels
inline constexpr UINT IDC_FDYN_LEISTUNG = 13312;
inline constexpr UINT IDC_FDYN_MOTORBREMSE = 13313;
inline constexpr UINT IDC_FDYN_DAEMPF_HL = 13351;
inline constexpr UINT IDC_FDYN_DAEMPF_VL = 13352;
inline constexpr UINT IDC_FDYN_DAEMPF_VR = 13353;
inline constexpr UINT IDC_FDYN_DAEMPF_HR = 13354;
inline constexpr UINT IDC_FDYN_OHNE_ABS = 13355;
inline constexpr UINT IDC_FDYN_MIT_ABS = 13356;
inline constexpr UINT IDC_BKV_UNTEN = 13357; // VL, VR, HL, HR below the knee point, then the same above it
inline constexpr UINT IDC_BKV_OBEN = 13361;
inline constexpr UINT IDC_BKV_KNICK = 13365;
inline constexpr UINT IDC_BKV_BILD_OBEN = 210; // the pictures of the upper and the lower distribution
inline constexpr UINT IDC_BKV_BILD_UNTEN = 211;
inline constexpr UINT IDC_BKV_RAHMEN = 12238;      // the diagram's three frames, one a layer
inline constexpr UINT IDS_FZG_DATEI_LADEN = 17023; // the vehicle file dialogs' titles and filter
inline constexpr UINT IDS_FZG_DATEI_SPEICHERN = 17024;
inline constexpr UINT IDS_FZG_DATEI_FILTER = 17025;
inline constexpr UINT IDS_BKV_HMAX = 17026; // labels of the diagram: the friction limits, then the force indices
inline constexpr UINT IDS_BKV_VMAX = 17027;
inline constexpr UINT IDS_BKV_BH = 17028;
inline constexpr UINT IDS_BKV_BV = 17029;
inline constexpr UINT IDC_FDYN_UNTERE = 13366;
inline constexpr UINT IDC_FDYN_OBERE = 13367;
inline constexpr UINT IDC_FDYN_FEDERLAENGE = 13379;
inline constexpr UINT IDC_FDYN_CW = 13380;
inline constexpr UINT IDC_FDYN_QUERSCHNITT = 13381;
inline constexpr UINT IDC_FDYN_GEGENWIND = 13383;
inline constexpr UINT IDC_FDYN_ROLL10 = 13384;
inline constexpr UINT IDC_FDYN_ROLL200 = 13385;
inline constexpr UINT IDC_FDYN_VMAX = 13386;
inline constexpr UINT IDC_FDYN_BREMSKRAFT = 13387;
inline constexpr UINT IDC_FDYN_SPUR_OPTION = 13410; // five check boxes of the wheel-mark display
inline constexpr UINT IDC_FDYN_SPUR_SCHLUPF = 13415;
inline constexpr UINT IDC_FDYN_SPUR_FAKTOR = 13416;
inline constexpr UINT IDC_FDYN_SPUR_VERH = 13417;

// Tyre calculation: per axle width, ratio and rim (IDC_REIFEN_BREITE + 3 axle + field), the results (width,
// sidewall, rim and tyre diameter, circumference) of an axle at IDC_REIFEN_ERGEBNIS + 3 result + axle.
inline constexpr UINT IDC_REIFEN_GLEICH = 15499; // the same size on every axle
inline constexpr UINT IDC_REIFEN_BREITE = 15500;
inline constexpr UINT IDC_REIFEN_ERGEBNIS = 15509;
inline constexpr UINT IDC_REIFEN_ERGEBNIS_LETZTES = 15523;
inline constexpr UINT IDC_REIFEN_BILD = 20138;
inline constexpr UINT IDC_REIFEN_RECHNEN = 20141;

// Scene inclination dialog.
inline constexpr UINT IDC_NEIG_X = 13368; // the gradient along the scene's x axis
inline constexpr UINT IDC_NEIG_Y = 13369; // and across it
inline constexpr UINT IDC_NEIG_BETRAG = 13370;
inline constexpr UINT IDC_NEIG_RICHTUNG = 13371;
inline constexpr UINT IDC_NEIG_LUFTDICHTE = 13382;
inline constexpr UINT IDC_NEIG_BILD = 230;

// Sight-line dialog: the box of the line from vehicle i to vehicle j is IDC_SICHTLINIE + 16 i + j (i != j).
inline constexpr UINT IDC_SICHTLINIE = 11060;
inline constexpr UINT IDC_SICHTLINIE_ERSTE = 11061;
inline constexpr UINT IDC_SICHTLINIE_LETZTE = 11314;
inline constexpr UINT IDC_SICHTLINIEN_ZEIGEN = 11010;
inline constexpr UINT IDC_SEHSTRAHL_FZG = 11500;
inline constexpr UINT IDC_SEHSTRAHL_NAME = 11501;
inline constexpr UINT IDC_SPIEGEL = 11502;          // inner, left outer, right outer mirror
inline constexpr UINT IDC_SPIEGEL_EINST = 11505;    // their settings, in the same order
inline constexpr UINT IDC_MV_FIXPUNKT_SICHT = 1340; // the movie view's fixed-point sight object

// View-angle dialog.
inline constexpr UINT IDC_SW_BEOBACHTER = 11401;
inline constexpr UINT IDC_SW_PERIPHER = 11402;
inline constexpr UINT IDC_SW_FOVEAL = 11403;
inline constexpr UINT IDC_SW_WINKEL = 11404;
inline constexpr UINT IDC_SW_PUNKT_X = 11405;
inline constexpr UINT IDC_SW_PUNKT_Y = 11406;
inline constexpr UINT IDC_SW_ANKLICKEN = 11407;
inline constexpr UINT IDC_SW_MODUS = 11410; // vehicle, fixed angle, fixed point
inline constexpr UINT IDC_SW_GRAD = 11415;
inline constexpr UINT IDC_SW_RAD = 11416;
inline constexpr UINT IDC_SW_BILD = 357;
// Movie view objects of the view-angle links of observer n: to a vehicle, a fixed angle and a fixed point.
inline constexpr UINT IDC_MV_SICHTWINKEL_FZG = 1360;
inline constexpr UINT IDC_MV_SICHTWINKEL_WINKEL = 1300;
inline constexpr UINT IDC_MV_SICHTWINKEL_PUNKT = 1320;

// Vehicle geometry dialog.
inline constexpr UINT IDC_GEO_NAME = 13001;
inline constexpr UINT IDC_GEO_ART = 13002;
inline constexpr UINT IDC_GEO_HERSTELLER = 13003;
inline constexpr UINT IDC_GEO_TYP = 13004;
inline constexpr UINT IDC_GEO_KENNZEICHEN = 13005;
inline constexpr UINT IDC_GEO_LAENGE = 13006;
inline constexpr UINT IDC_GEO_BREITE = 13007;
inline constexpr UINT IDC_GEO_DREHPUNKT = 13008;
inline constexpr UINT IDC_GEO_UEBERHANG = 13009;
inline constexpr UINT IDC_GEO_WEITERE_LAENGE = 13010;
inline constexpr UINT IDC_GEO_LEERMASSE = 13011;
inline constexpr UINT IDC_GEO_GESAMTMASSE = 13012;
inline constexpr UINT IDC_GEO_FAHRER = 13013;
inline constexpr UINT IDC_GEO_BEIFAHRER = 13014;
inline constexpr UINT IDC_GEO_HINTEN_LINKS = 13015;
inline constexpr UINT IDC_GEO_HINTEN_MITTE = 13016;
inline constexpr UINT IDC_GEO_HINTEN_RECHTS = 13017;
inline constexpr UINT IDC_GEO_BELADUNG = 13018;
inline constexpr UINT IDC_GEO_LADUNG_ABSTAND = 13019;
inline constexpr UINT IDC_GEO_EES_MASSE = 13020;
inline constexpr UINT IDC_GEO_SPUR_VORN = 13021;
inline constexpr UINT IDC_GEO_SPUR_HINTEN = 13022;
inline constexpr UINT IDC_GEO_ZUSATZMASSE = 13023;
inline constexpr UINT IDC_GEO_SCHWERPUNKT = 13024;
inline constexpr UINT IDC_GEO_DACHLAST = 13028;
inline constexpr UINT IDC_GEO_DACHLAST_HOEHE = 13029;
inline constexpr UINT IDC_GEO_SCHWERPUNKT_HOEHE = 13030;
inline constexpr UINT IDC_GEO_TRAEGHEIT = 13031;
inline constexpr UINT IDC_GEO_REIBUNG = 13032;
inline constexpr UINT IDC_GEO_STANDARD = 13033;
inline constexpr UINT IDC_GEO_RADIUS_ACHSE2 = 13038;
inline constexpr UINT IDC_GEO_BREITE_ACHSE2 = 13039;
inline constexpr UINT IDC_GEO_RADIUS_ACHSE3 = 13040;
inline constexpr UINT IDC_GEO_BREITE_ACHSE3 = 13041;
inline constexpr UINT IDC_GEO_MASSE_ZUG = 13045;
inline constexpr UINT IDC_GEO_LENKUEBERSETZUNG = 13100;
inline constexpr UINT IDC_GEO_WENDEKREIS = 13101;
inline constexpr UINT IDC_GEO_ECKKORREKTUR = 13102;
inline constexpr UINT IDC_GEO_FREITEXT = 13103;
inline constexpr UINT IDC_GEO_SCHWERPUNKT_BELADEN = 13146; // loaded centre of gravity: longitudinal, lateral, vertical
inline constexpr UINT IDC_GEO_TRAEGHEIT_LAENGS = 13163;
inline constexpr UINT IDC_GEO_TRAEGHEIT_QUER = 13164;
inline constexpr UINT IDC_GEO_REIFEN = 13418;
inline constexpr UINT IDC_GEO_LKW = 13420;
inline constexpr UINT IDC_GEO_LABEL_ERSTES = 50000; // labels of the kind-dependent controls
inline constexpr UINT IDC_GEO_LABEL_LETZTES = 50032;
inline constexpr UINT IDC_GEO_FUSSGAENGER = 50033;   // pedestrian options: three
inline constexpr UINT IDC_GEO_TIER = 50036;          // animal options: four
inline constexpr UINT IDC_GEO_LABEL_ZWEIRAD = 50040; // labels of the two-wheeler's width (two)
inline constexpr UINT IDS_UNFALLBETEILIGTER = 13106;
inline constexpr UINT IDS_FZG_ART = 15000;    // the names of the 25 vehicle kinds: IDS_FZG_ART + kind
inline constexpr UINT IDS_PHASEN_ART = 15026; // the names of the 15 phase kinds: IDS_PHASEN_ART + kind

// The path-time diagram: commands of its view and frame, its status pane, its settings bar with the bar's templates
// and full-colour pictures (the vehicle bars' pictures first), and the curve positioning dialog.
inline constexpr UINT ID_KURVEN_POSITIONIERUNG = 2200;
inline constexpr UINT ID_ACHSEN_POSITIONIERUNG = 2211;
inline constexpr UINT ID_KOORDINATENANZEIGE = 2212;
inline constexpr UINT ID_PAN = 2234;
inline constexpr UINT ID_DXF_SAVE = 12056;
inline constexpr UINT ID_DIA_WEG_ZEIT = 16152;
inline constexpr UINT ID_DIA_WEG_GESCHW = 16153;
inline constexpr UINT ID_DIA_ZEIT_GESCHW = 16154;
inline constexpr UINT ID_DIA_EINSTELLUNGEN = 17087;
inline constexpr UINT ID_DIA_SCHLIESSEN = 8; // closes the diagram window
inline constexpr UINT IDW_DIA_TOOLBAR = 2593;
inline constexpr UINT IDR_DIA_TB_MITTEL = 718;
inline constexpr UINT IDR_DIA_TB_KLEIN = 719;
inline constexpr UINT IDR_DIA_TB_GROSS = 720;
// The play bars' pictures (movie, collision and 3D frames): to the beginning, to the end, play, stop.
inline constexpr UINT IDB_PLAY_BEGINN = 361;
inline constexpr UINT IDB_PLAY_ENDE = 362;
inline constexpr UINT IDB_PLAY_PLAY = 363;
inline constexpr UINT IDB_PLAY_STOP = 364;
inline constexpr UINT IDB_DIA_FZG_1_8_GROSS = 629;
inline constexpr UINT IDB_DIA_FZG_9_16_GROSS = 631;
inline constexpr UINT IDB_DIA_TB_GROSS = 717;
inline constexpr UINT IDB_DIA_FZG_1_8_MITTEL = 686;
inline constexpr UINT IDB_DIA_FZG_9_16_MITTEL = 685;
inline constexpr UINT IDB_DIA_TB_MITTEL = 715;
inline constexpr UINT IDB_DIA_FZG_1_8_KLEIN = 630;
inline constexpr UINT IDB_DIA_FZG_9_16_KLEIN = 632;
inline constexpr UINT IDB_DIA_TB_KLEIN = 716;
inline constexpr UINT IDD_START_WERTE = 586;
inline constexpr UINT IDC_SW_FZG = 10441;
inline constexpr UINT IDC_SW_PUNKT = 10442;
inline constexpr UINT IDC_SW_WEG = 10445;
inline constexpr UINT IDC_SW_ZEIT = 10446;
inline constexpr UINT IDC_SW_REF_FZG = 10447;
inline constexpr UINT IDC_SW_REF_PUNKT = 10448;
inline constexpr UINT IDC_SW_REFERENZ = 10449;
inline constexpr UINT IDC_SW_ANSEHEN = 10450;
inline constexpr UINT IDC_SW_WERTE = 10451;
inline constexpr UINT IDC_SW_KURVE = 16160;
inline constexpr UINT IDC_SW_LINKS = 104;
inline constexpr UINT IDC_SW_RECHTS = 114;
