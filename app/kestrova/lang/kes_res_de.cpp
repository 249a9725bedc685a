// Texts of the German language library.
#include "app/shell/language_library.h"

namespace
{
const KesResString kStrings[] = {
    {650, "Kestrova"},
    {651, "Kestrova"},
    {652, "Kestrova"},
    {654, "Fehler bei der OLE-Initialisierung. \xC3\x9C"
          "berpr\xC3\xBC"
          "fen Sie, ob die OLE-Bibliotheken in der "
          "richtigen Version vorliegen."},
    {655, "Kestrova"},
    {656, "Movie-Frame\nKesvol\nKestrova\nKestrova Datei (*.kes)\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {657, "Kollision-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {664, "3D-Frame\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {659, "Insassenbelastung\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {663, "Simulationsdiagramme\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {658, "Weg-Zeit-Diagram\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {665, "Agisoft-Import\nKesvol\n\n\n.kes\nKestro.Gutachte\nKesvol Gutachten"},
    {700, " "},
    {1940, "Die Datei ist keine Kestrova-Datei oder sie ist besch\xC3\xA4"
           "digt."},
    {12715, "Kestrova hat eine fr\xC3\xBC"
            "here Version auf dem PC entdeckt.\nSollen alte Einstellungen "
            "\xC3\xBC"
            "bernommen werden ?"},
    {12314, "Einstellungen"},
    {12717, "Kein neues Update Verf\xC3\xBCgbar"},
    {12718, "Keine Verbindung mit dem Internet m\xC3\xB6glich"},
    {12719, "Eine neue Version von Kestrova ist verf\xC3\xBCgbar.\nDie Download-Seite wird im Browser ge\xC3\xB6"
            "ffnet."},
    {14259, "Links"},
    {14260, "Zentriert"},
    {14261, "Rechts"},
    {14262, "Einpassen"},
    {15015, "Fzg"},
    {16881, "Maskenfelder"},
    {16882, "Eingabefeld"},
    {16883, "Ergebnisfeld"},
    {16884, "Rechnungsmasken"},
    {16885, "Als &Bitmap kopieren <%s>"},
    {16886, "Als &Bitmap kopieren"},
    {16859, "Lines (*.ini)|*.ini||"},
    {16861, "Anwendungen (*.exe)|*.exe||"},
    {20386, "Gesch\xC3\xA4tzte Damen und Herren!\nHerzlich willkommen bei Kestrova. Um Ihnen den Einstieg zu "
            "erleichtern haben wir den Kestro Assistenten entwickelt. Durch gezielte Fragen und das Hervorheben der "
            "entsprechenden Kn\xC3\xB6pfe hilft er Ihnen bei Ihrem Fall.\nWir freuen uns \xC3\xBC"
            "ber Ihr Feedback - viel Erfolg bei der Arbeit!"},
    {0xE001, "Dr\xC3\xBC"
             "cken Sie F1, um Hilfe zu erhalten."},
    {0xE701, "UF"},
    {0xE702, "NUM"},
    {0xE703, "RF"},
    {61442, "Alle Dateien (*.*)"},
};
} // namespace

extern "C" __attribute__((visibility("default"))) const KesResString* KesResGetStrings(unsigned* count)
{
    *count = sizeof(kStrings) / sizeof(kStrings[0]);
    return kStrings;
}
