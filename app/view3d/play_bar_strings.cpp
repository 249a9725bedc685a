#include "app/view3d/play_bar_strings.h"

#include "app/view3d/c3d_frame.h"
#include "platform/mfc/cstring.h"

void RegisterPlayBarStrings()
{
    AfxSetStringResources({
        {IDC_3D_ERKENNUNG, "Fahrzeuge in den Punkt des Erkennbeginn positionieren\n Erkennunspunkt"},
        {IDC_3D_REAKTION, "Fahrzeuge in den Reaktionsbeginn positionieren\n Reaktionspunkt"},
        {IDC_3D_BREMSPUNKT, "Fahrzeuge in den 1. Bremspunkt positionieren\n Bremspunkt"},
        {IDC_3D_SCHWELLPHASE, "Fahrzeuge an den Beginn der Schwellphase positionieren\n Schwellphase"},
        {IDC_3D_DEFINIERT, "Fahrzeuge zu einem selbst definierten Zeitpunkt positionieren - Rechtsklick f\xC3\xBCr "
                           "Einstellungen\nDefinierter Punkt"},
        {IDC_3D_BEGINN, "Fahrzeuge an den Beginn positionieren\nBeginn"},
        {IDC_3D_ZURUECK, "Fahrzeuge 1 ms zur\xC3\xBC"
                         "ck positionieren\nzur\xC3\xBC"
                         "ck"},
        {IDC_3D_VOR, "Fahrzeuge 1 ms vorw\xC3\xA4rts positionieren\nvor"},
        {IDC_3D_ENDE, "Fahrzeuge an das Ende positionieren\nEnde"},
        {IDC_3D_PLAY, "Ablauf einschalten\nPlay"},
        {IDC_3D_STOP, "Ablauf anhalten\nStop"},
        {IDC_3D_NULLPUNKT, "Fahrzeuge in  t = 0 positionieren\nNullpunkt"},
        {IDC_3D_ZEIT, "Zeitpunkt des Ablaufes - Linksklick: Zeit eingeben"},
        {IDC_3D_SLIDER, "<-- R\xC3\xBC"
                        "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->"},
    });
}
