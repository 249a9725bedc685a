// Template, control and string numbers of the small dialogs of the movie view and the path-time diagram: the axis
// and traffic-light dialogs, the diagram choice, the display mode, the marked point, the clock and the time jump.
#pragma once

#include "platform/mfc/afx_types.h"

// Axis positions.
inline constexpr UINT IDD_ACHSEN_POS = 552;
inline constexpr UINT IDC_AP_ANSEHEN = 10430;
inline constexpr UINT IDC_AP_OBEN = 10431;
inline constexpr UINT IDC_AP_UNTEN = 10432;
inline constexpr UINT IDC_AP_LINKS = 10433;
inline constexpr UINT IDC_AP_RECHTS = 10434;
inline constexpr UINT IDC_AP_PLATZBEDARF = 10435;
inline constexpr UINT IDC_AP_AUTO = 10436;
inline constexpr UINT IDC_AP_RAND = 10438;
inline constexpr UINT IDC_AP_MASSSTABSGLEICH = 10439;
inline constexpr UINT IDC_AP_RAND_LABEL = 16151;

// Traffic lights: a check box and a settings button per light.
inline constexpr UINT IDD_AMPELN = 555;
inline constexpr UINT IDC_AMPEL_FIRST = 10452;
inline constexpr UINT IDC_AMPEL_EINSTELLEN_FIRST = 10462;

// Diagram choice (the three diagram boxes share their numbers with the diagram commands).
inline constexpr UINT IDD_DIAGRAMME = 561;
inline constexpr UINT IDC_DIA_SIMULATION = 2571;

// Display mode: per vehicle n a check box and the two side buttons.
inline constexpr UINT IDD_KURVEN_DARST = 559;
inline constexpr UINT IDC_KD_FZG_FIRST = 16160;
inline constexpr UINT IDC_KD_LINKS_FIRST = 16180;
inline constexpr UINT IDC_KD_RECHTS_FIRST = 16200;

// Help button of the dialogs.
inline constexpr UINT IDC_DLG_HILFE = 9;

// Marked point.
inline constexpr UINT IDD_SONDER_PUNKT = 577;
inline constexpr UINT IDC_SP_FZG = 12594;
inline constexpr UINT IDC_SP_PHASE = 12595;
inline constexpr UINT IDC_SP_ZEIT = 12596;
inline constexpr UINT IDC_SP_ANSEHEN = 12597;
inline constexpr UINT IDC_SP_MODUS_PHASE = 12598;
inline constexpr UINT IDC_SP_MODUS_ZEIT = 12599;
inline constexpr UINT IDC_SP_ABBRECHEN = 12609;
inline constexpr UINT IDC_SP_OK = 100;

// The big clock and the time jump.
inline constexpr UINT IDD_UHR_GROSS = 575;
inline constexpr UINT IDC_UHR_ZEIT = 12592;
inline constexpr UINT IDD_ZEIT_SETZER = 578;
inline constexpr UINT IDC_ZS_ZEIT = 12602;

// Moving a vehicle along its path line.
inline constexpr UINT IDD_FZG_MOVE = 572;
inline constexpr UINT IDC_FM_SLIDER = 11040;
inline constexpr UINT IDC_FM_LINKS = 16522;
inline constexpr UINT IDC_FM_RECHTS = 16523;
inline constexpr UINT ID_FZG_VERSCHIEBEN = 11039;
// Resetting the form of a path line (object context command).
inline constexpr UINT ID_FAHRLINIE_FORM_RESET = 40563;
// Choosing the fix location of a path line (object context command).
inline constexpr UINT ID_FAHRLINIE_FIX_PT_SELECT = 40564;

// The view-angle evaluation: title, settings button, the label column, the column heads and the values.
inline constexpr UINT IDD_KOORD_SICHTWI = 595;
inline constexpr UINT IDC_KS_TITEL = 12228;
inline constexpr UINT IDC_KS_EINSTELLUNG = 12231;
inline constexpr UINT IDC_KS_KOPF = 10110;
inline constexpr UINT IDC_KS_LABEL1 = 10113;
inline constexpr UINT IDC_KS_LABEL2 = 10114;
inline constexpr UINT IDC_KS_KOPF_A = 10219;
inline constexpr UINT IDC_KS_KOPF_W = 10220;
inline constexpr UINT IDC_KS_KOPF_DA = 10221;
inline constexpr UINT IDC_KS_KOPF_DW = 10222;
inline constexpr UINT IDC_KS_WINKEL1 = 12223;
inline constexpr UINT IDC_KS_WINKEL2 = 12224;
inline constexpr UINT IDC_KS_GESCHW1 = 12225;
inline constexpr UINT IDC_KS_GESCHW2 = 12226;
inline constexpr UINT IDC_KS_DIFF_WINKEL = 12227;
inline constexpr UINT IDC_KS_MARKE = 12229;
inline constexpr UINT IDC_KS_DIFF_GESCHW = 12230;

// Serial pictures and video.
inline constexpr UINT IDD_BMP_TO_AVI = 437;
inline constexpr UINT IDC_BA_START_ZEIT = 5332;
inline constexpr UINT IDC_BA_END_ZEIT = 5333;
inline constexpr UINT IDC_BA_SCHRITT = 5334;
inline constexpr UINT IDC_BA_ORDNER = 5335;
inline constexpr UINT IDC_BA_ORDNER_WAEHLEN = 5336;
inline constexpr UINT IDC_BA_START = 5337;
inline constexpr UINT IDC_BA_STOP = 5338;
inline constexpr UINT IDC_BA_VIDEO = 5339;
inline constexpr UINT IDC_BA_BILDER_BEHALTEN = 5340;
inline constexpr UINT IDC_BA_BILDER_PRO_S = 5341;
inline constexpr UINT IDC_BA_ZEITLUPE = 5342;
inline constexpr UINT IDC_BA_ANZAHL = 650;
inline constexpr UINT IDC_BA_ZEIGEN = 16525;
