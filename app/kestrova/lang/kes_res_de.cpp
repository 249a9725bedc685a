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
    {15015, "Fzg"},
    {16881, "Maskenfelder"},
    {16882, "Eingabefeld"},
    {16883, "Ergebnisfeld"},
    {16884, "Rechnungsmasken"},
    {16885, "Als &Bitmap kopieren <%s>"},
    {16886, "Als &Bitmap kopieren"},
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
