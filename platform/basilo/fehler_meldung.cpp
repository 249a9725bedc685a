#include "platform/basilo/fehler_meldung.h"

#include "platform/plog/log.h"

#include <string>

namespace
{
struct Meldung
{
    int number;
    UINT type;
    const char* text;
};

constexpr UINT kFehler = MB_OK | MB_ICONERROR;
constexpr UINT kHinweis = MB_OK | MB_ICONINFORMATION;
constexpr UINT kFrage = MB_YESNO | MB_ICONQUESTION;

constexpr Meldung kMeldungen[] = {
    {617, kHinweis, "Die Daten wurden übernommen."},
    {1001, kFehler, "Die Daten können nicht gelesen werden."},
    {1003, kFrage, "Die Datei\n%s\nkann nicht geöffnet werden.\nErneut versuchen?"},
    {kMeldungDateiNichtGeschrieben, kFehler, "Die Datei\n%s\nkann nicht geschrieben werden."},
    {1005, kFrage, "Zu diesem Gutachten gibt es keine Textdatei.\nSoll sie angelegt werden?"},
    {1006, kFehler, "Der Wert liegt außerhalb des zulässigen Bereichs von %s bis %s."},
    {1010, kFrage,
     "Es wurden Sicherungskopien einer nicht ordnungsgemäß beendeten Sitzung gefunden.\n"
     "Sollen sie geladen werden?"},
    {1026, kFehler, "Die Begleitdatei des Geländes\n%s\nkann nicht gelesen werden."},
    {1048, kHinweis, "Klicken Sie den Punkt in der Ansicht an."},
    {1053, kFehler, "Das Programm konnte nicht gestartet werden:\n%s"},
    {1059, kFehler, "Die Datei\n%s\nist kein Gutachten dieses Programms."},
    {1092, kFehler,
     "Eine Datei des Exports wird gerade von einem anderen Programm verwendet.\nSie kann nicht überschrieben werden."},
    {1105, kFrage, "Geometrie oder Massen wurden geändert.\nSollen die Reifen- und Federraten neu bestimmt werden?"},
    {1107, kFehler, "Der Radstand muss größer als 0 sein."},
    {1108, kFehler, "Der Schwerpunktabstand muss größer als 0 sein."},
    {1109, kFehler, "Der Überhang vorne muss größer als 0 sein."},
    {1110, kFehler, "Die Datei\n%s\nist keine gültige Fahrzeugdatei. Die Daten bleiben unverändert."},
    {1150, kFrage, "%s wurde nicht gefunden.\nSoll der Ordner ausgewählt werden?"},
    {1872, kFehler, "Es sind noch nicht alle Kollisionen berechnet."},
    {1873, kFehler, "Fahrzeug %s hat keine Leermasse."},
    {1875, kFrage, "Der Lenkradwinkel überschreitet den größten Lenkradwinkel.\nSoll er begrenzt werden?"},
    {1876, kFrage,
     "Die Lenkgeschwindigkeit überschreitet die größte Lenkgeschwindigkeit.\n"
     "Soll die Phasendauer angepasst werden?"},
    {1949, kHinweis, "Die Sprache kann nur geändert werden, wenn kein Gutachten geöffnet ist."},
    {1965, kFehler, "Der Beobachter muss ein anderes Fahrzeug sein als die betrachteten Fahrzeuge."},
    {1978, kFehler,
     "Aus der gewählten Datei konnte kein 3D-Netz gelesen werden.\nEs werden .obj-Dateien sowie Punktwolken (.e57, "
     ".xyz) gelesen."},
    {1979, kFehler, "Die Datei\n%s\nkann nicht als 3D-Netz gelesen werden.\n%s"},
};

const Meldung* Find(int number)
{
    for (const Meldung& m : kMeldungen)
    {
        if (m.number == number)
        {
            return &m;
        }
    }
    return nullptr;
}
} // namespace

CString FehlerMeldungText(int number, const char* text1, const char* text2)
{
    const Meldung* m = Find(number);
    std::string text = m != nullptr ? m->text : "Meldung " + std::to_string(number);
    // The caller's texts are put in literally: a path with '%' in it must not act as a format.
    const char* inserts[] = {text1, text2};
    size_t from = 0;
    for (const char* insert : inserts)
    {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos)
        {
            break;
        }
        const std::string value = insert != nullptr ? insert : "";
        text.replace(at, 2, value);
        from = at + value.size();
    }
    if (m == nullptr)
    {
        for (const char* insert : inserts)
        {
            if (insert != nullptr)
            {
                text += "\n";
                text += insert;
            }
        }
    }
    return CString(text.c_str());
}

UINT FehlerMeldungTyp(int number)
{
    const Meldung* m = Find(number);
    return m != nullptr ? m->type : kFehler;
}

int FehlerMeldung(HWND hWnd, int number, const char* text1, const char* text2)
{
    const CString text = FehlerMeldungText(number, text1, text2);
    const int answer = ::MessageBoxA(hWnd, text.GetString(), "Kestrova", FehlerMeldungTyp(number));
    PLOG_INFO_("FehlerMeldung") << "Message " << number << " answered " << answer;
    return answer;
}
