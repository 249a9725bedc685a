// Texts of the German language library.
#include "app/ids/kes_ids.h"
#include "app/shell/language_library.h"
#include "platform/basilo/assistant_status.h"
#include "platform/mfc/afx_ids.h"

namespace
{
const KesResString kGermanStrings[] = {
    {IDR_SRVR_INPLACE, "Kestrova"},
    {IDR_SRVR_EMBEDDED, "Kestrova"},
    {IDR_CNTR_INPLACE, "Kestrova"},
    {IDS_OLE_INIT_FAILED, "Fehler bei der OLE-Initialisierung. \xC3\x9C"
                          "berpr\xC3\xBC"
                          "fen Sie, ob die OLE-Bibliotheken in der "
                          "richtigen Version vorliegen."},
    {IDR_MAINFRAME, "Kestrova"},
    {IDR_MOVIE, "Movie-Frame\nKesvol\nKestrova\nKestrova Datei (*.kes)\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_KOLLISION, "Kollision-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_3D, "3D-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_INSASSENBELASTUNG, "Insassenbelastung\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_SIMULATIONSDIAGRAMME, "Simulationsdiagramme\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_WEG_ZEIT_DIAGRAMM, "Weg-Zeit-Diagram\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {IDR_PHOTOGRAMMETRIE, "Agisoft-Import\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {ID_INDICATOR_HELP, " "},
    {IDS_BAD_FILE, "Die Datei ist keine Kestrova-Datei oder sie ist besch\xC3\xA4"
                   "digt."},
    {IDS_TAKE_OVER_SETTINGS, "Kestrova hat eine fr\xC3\xBC"
                             "here Version auf dem PC entdeckt.\nSollen alte Einstellungen "
                             "\xC3\xBC"
                             "bernommen werden ?"},
    {IDS_EINSTELLUNGEN, "Einstellungen"},
    {IDS_NO_NEW_UPDATE, "Kein neues Update Verf\xC3\xBCgbar"},
    {IDS_NO_CONNECTION, "Keine Verbindung mit dem Internet m\xC3\xB6glich"},
    {IDS_NEW_VERSION, "Eine neue Version von Kestrova ist verf\xC3\xBCgbar.\nDie Download-Seite wird im Browser "
                      "ge\xC3\xB6"
                      "ffnet."},
    {IDS_TEXT_ALIGN_LEFT, "Links"},
    {IDS_TEXT_ALIGN_CENTRE, "Zentriert"},
    {IDS_TEXT_ALIGN_RIGHT, "Rechts"},
    {IDS_TEXT_ALIGN_FIT, "Einpassen"},
    {IDS_FAHRZEUG, "Fzg"},
    {IDS_MASK_FIELDS, "Maskenfelder"},
    {IDS_INPUT_FIELD, "Eingabefeld"},
    {IDS_RESULT_FIELD, "Ergebnisfeld"},
    {IDS_MASK_SHEET_TITLE, "Rechnungsmasken"},
    {IDS_COPY_BITMAP_OF, "Als &Bitmap kopieren <%s>"},
    {IDS_COPY_BITMAP, "Als &Bitmap kopieren"},
    {IDS_KOMPASS, "Kompass"},
    {IDS_SUN_DIRECTION, "Richtung der Sonne"},
    {IDS_SUN_ROSE_FAILED, "Die Windrose des Sonnenstands konnte nicht angelegt werden."},
    {IDS_FILTER_LINES, "Lines (*.ini)|*.ini||"},
    {IDS_FILTER_PROGRAMS, "Anwendungen (*.exe)|*.exe||"},
    {IDS_FILTER_3D_PICTURE, "Bitmaps (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp||"},
    {IDS_SAVE_3D_PICTURE, "Screenshot vom 3D-Fenster speichern"},
    {IDS_WELCOME, "Gesch\xC3\xA4tzte Damen und Herren!\nHerzlich willkommen bei Kestrova. Um Ihnen den Einstieg zu "
                  "erleichtern haben wir den Kestro Assistenten entwickelt. Durch gezielte Fragen und das Hervorheben "
                  "der entsprechenden Kn\xC3\xB6pfe hilft er Ihnen bei Ihrem Fall.\nWir freuen uns \xC3\xBC"
                  "ber Ihr Feedback - viel Erfolg bei der Arbeit!"},
    {KesAssist::IDS_ASSIST_START, "Willkommen beim Kestro Assistenten! Was m\xC3\xB6"
                                  "chten Sie rekonstruieren?"},
    {KesAssist::IDS_ASSIST_VEHICLE, "Mit welchem Fahrzeug m\xC3\xB6"
                                    "chten Sie beginnen? W\xC3\xA4hlen Sie es aus und dr\xC3\xBC"
                                    "cken Sie \"Weiter\"."},
    {KesAssist::IDS_ASSIST_VEHICLE_DATA, "\xC3\x96"
                                         "ffnen Sie die Fahrzeugdaten mit dem hervorgehobenen Knopf, geben Sie "
                                         "Hersteller, Typ und Ma\xC3\x9F"
                                         "e ein und best\xC3\xA4tigen Sie mit OK."},
    {KesAssist::IDS_ASSIST_VEHICLE_KIND, "\xC3\x96"
                                         "ffnen Sie die Fahrzeugdaten mit dem hervorgehobenen Knopf und w\xC3\xA4"
                                         "hlen Sie die Fahrzeugart."},
    {KesAssist::IDS_ASSIST_MANUFACTURER, "Geben Sie die Daten der anderen Fahrzeuge ebenso ein und schalten Sie mit "
                                         "den Pfeilkn\xC3\xB6"
                                         "pfen der Fahrzeugdaten zu ihnen, oder dr\xC3\xBC"
                                         "cken Sie \"Weiter\"."},
    {KesAssist::IDS_ASSIST_TIMES, "Stimmen Sie die Zeiten aller Fahrzeuge mit der Zeitanpassung ab."},
    {KesAssist::IDS_ASSIST_COLLISION, "Starten Sie die Kollisionsanalyse vorw\xC3\xA4rts mit dem hervorgehobenen "
                                      "Knopf."},
    {KesAssist::IDS_ASSIST_PATH_TIME, "Berechnen Sie den Weg-Zeit-Verlauf mit dem hervorgehobenen Knopf."},
    {KesAssist::IDS_ASSIST_VIEW3D, "Sehen Sie sich den Unfall in der 3D Darstellung an."},
    {KesAssist::IDS_ASSIST_CHECKLIST, "Pr\xC3\xBC"
                                      "fen Sie vor dem Gutachten:"},
    {KesAssist::IDS_ASSIST_ANSWER_COLLISION, "Kollision zweier Fahrzeuge"},
    {KesAssist::IDS_ASSIST_ANSWER_PATH_TIME, "Weg-Zeit-Betrachtung (Vermeidbarkeit)"},
    {KesAssist::IDS_ASSIST_CHECK_VEHICLES, "Fahrzeugdaten vollst\xC3\xA4ndig"},
    {KesAssist::IDS_ASSIST_CHECK_TIMES, "Zeiten abgestimmt"},
    {KesAssist::IDS_ASSIST_CHECK_RESULTS, "Ergebnisse plausibel"},
    {KesAssist::IDS_ASSIST_CHECK_SAVED, "Gutachten gespeichert"},
    {AFX_IDS_IDLEMESSAGE, "Dr\xC3\xBC"
                          "cken Sie F1, um Hilfe zu erhalten."},
    {ID_INDICATOR_CAPS, "UF"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "RF"},
    {AFX_IDS_ALLFILTER, "Alle Dateien (*.*)"},
    {AFX_IDS_OPENFILE, "\xC3\x96"
                       "ffnen"},
    {AFX_IDS_SAVEFILE, "Speichern unter"},
    {AFX_IDS_UNTITLED, "Unbenannt"},
    {AFX_IDP_ASK_TO_SAVE, "\xC3\x84nderungen in %1 speichern?"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Das Dokument %1 konnte nicht ge\xC3\xB6"
                                 "ffnet werden."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Das Dokument %1 konnte nicht gespeichert werden."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "%1 hat ein unerwartetes Dateiformat."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1\nDie Datei oder ihr Ordner wurde nicht gefunden. Pr\xC3\xBC"
                                  "fen Sie Pfad und Dateinamen."},
    {AFX_IDP_FAILED_DISK_FULL, "%1 konnte nicht gespeichert werden: Der Datentr\xC3\xA4ger ist voll."},
    {AFX_IDP_FAILED_ACCESS_READ, "%1 konnte nicht ge\xC3\xB6"
                                 "ffnet werden: Der Zugriff wurde verweigert."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "%1 konnte nicht gespeichert werden: Die Datei ist schreibgesch\xC3\xBCtzt, oder "
                                  "der Zugriff auf sie oder ihren Ordner wurde verweigert."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "Beim Lesen von %1 ist ein unerwarteter Fehler aufgetreten."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten."},
};
} // namespace

extern "C" __attribute__((visibility("default"))) const KesResString* KesResGetStrings(unsigned* count)
{
    *count = sizeof(kGermanStrings) / sizeof(kGermanStrings[0]);
    return kGermanStrings;
}
