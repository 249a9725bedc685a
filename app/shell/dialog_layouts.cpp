#include "app/shell/dialog_layouts.h"

#include "app/ids/kes_ids.h"
#include "platform/mfc/afx.h"

#include <algorithm>

namespace
{
// Places controls in columns of rows, top to bottom.
class Layout
{
public:
    explicit Layout(const char* caption, int columnWidth = 330) : mColumnWidth(columnWidth)
    {
        mTemplate.strCaption = caption;
    }
    Layout& Group(const char* text)
    {
        mY += 4;
        Add(0xFFFF, "Static", 0, text, 0, mColumnWidth - 20, 18);
        return Row(20);
    }
    Layout& Check(UINT id, const char* text)
    {
        Add(id, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, text, 0, mColumnWidth - 20, 18);
        return Row(22);
    }
    Layout& Radio(UINT id, const char* text, bool first = false)
    {
        Add(id, "Button", BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0), text, 0, mColumnWidth - 20, 18);
        return Row(22);
    }
    // A label, the control beside it and a unit after it.
    Layout& Field(UINT id, const char* label, const char* unit = "", const char* kind = "Edit", DWORD style = 0,
                  int width = 80)
    {
        const int left = mColumnWidth - 20 - width - 40;
        Add(0xFFFF, "Static", 0, label, 0, left - 4, 18, 3);
        Add(id, kind, style | WS_TABSTOP, "", left, left + width, 22);
        if (*unit)
        {
            Add(0xFFFF, "Static", 0, unit, left + width + 4, mColumnWidth - 20, 18, 3);
        }
        return Row(26);
    }
    Layout& List(UINT id, const char* label, int width = 120)
    {
        return Field(id, label, "", "ComboBox", CBS_DROPDOWNLIST, width);
    }
    // A path: label above, the edit and a small browse button below.
    Layout& Path(UINT edit, UINT button, const char* label)
    {
        Add(0xFFFF, "Static", 0, label, 0, mColumnWidth - 20, 18);
        Row(19);
        Add(edit, "Edit", ES_AUTOHSCROLL | WS_TABSTOP, "", 0, mColumnWidth - 56, 22);
        Add(button, "Button", BS_PUSHBUTTON, "...", mColumnWidth - 50, mColumnWidth - 20, 22);
        return Row(28);
    }
    Layout& Text(UINT id, const char* text, int height = 18)
    {
        Add(id, "Static", 0, text, 0, mColumnWidth - 20, height);
        return Row(height + 4);
    }
    Layout& Button(UINT id, const char* text, int left, int right, DWORD style = BS_PUSHBUTTON)
    {
        Add(id, "Button", style | WS_TABSTOP, text, left, right, 24);
        return *this;
    }
    Layout& Row(int height)
    {
        mY += height;
        mBottom = std::max(mBottom, mY);
        return *this;
    }
    Layout& Column()
    {
        mX += mColumnWidth;
        mY = 10;
        return *this;
    }
    void Register(UINT id)
    {
        mTemplate.rect = CRect(0, 0, mX + mColumnWidth, mBottom + 10);
        AfxSetDialogTemplate(id, mTemplate);
    }

private:
    void Add(UINT id, const char* kind, DWORD style, const char* text, int left, int right, int height, int dy = 0)
    {
        mTemplate.items.push_back(
            {id, kind, style, text, CRect(mX + 10 + left, mY + dy, mX + 10 + right, mY + dy + height)});
    }

    AfxDlgTemplate mTemplate;
    int mColumnWidth;
    int mX = 0;
    int mY = 10;
    int mBottom = 10;
};

void General()
{
    Layout page("Allgemein");
    page.Group("Voreingestellte Werte")
        .Field(11600, "Reaktionsdauer:", "s")
        .Field(11601, "Schwelldauer:", "s")
        .Field(11602, "Reibungskoeffizient:")
        .Check(11615, "&Verz\xC3\xB6gerungs Auswahlbox")
        .Group("Meldungen")
        .Field(11603, "Anzeige-Dauer:", "ms")
        .Group("Text Gutachten")
        .Field(11618, "Text:", "", "Edit", ES_AUTOHSCROLL, 180)
        .List(11616, "Sprache:", 180)
        .Column()
        .Field(11619, "Drucker / Display - Pixelfaktor:")
        .Check(11620, "Ma\xC3\x9Fstab drucken")
        .Field(11622, "Mausrad-Funktion (0,  2):")
        .Text(0xFFFF, "0: Zoom + / -    1: Pan  N / S    2: Pan  W / O")
        .Check(11630, "Mausrad: Zoom um Mausposition")
        .Field(11623, "Mesh - Weite (cm):")
        .Check(11629, "Doppelklick f\xC3\xBCr Eigenschaften")
        .Check(11632, "immer voreingestellte Verzeichnisse  verwenden")
        .Check(11634, "Automatisch nach Updates suchen")
        .Group("Icongr\xC3\xB6\xC3\x9F"
               "e:")
        .Radio(12646, "Klein", true)
        .Radio(12648, "Mittel")
        .Radio(12647, "Gro\xC3\x9F")
        .Register(IDD_CFG_ALLGEMEIN);
}

void Saving()
{
    Layout page("Speichern");
    page.Check(10636, "Sicherungskopie alle")
        .Field(10632, "Intervall:", "min")
        .Check(10634, "letztes Gutachten laden bei Programmstart")
        .Check(10637, "Recover - Datei (*.bak)")
        .Check(20353, "Alles loggen")
        .Column()
        .Group("Proxy Einstellungen")
        .Check(20252, "Proxy verwenden")
        .Field(20251, "Adresse:", "", "Edit", ES_AUTOHSCROLL, 160)
        .Field(20253, ":", "", "Edit", 0, 60)
        .Check(20254, "Passwort ben\xC3\xB6tigt")
        .Field(20255, "Username", "", "Edit", ES_AUTOHSCROLL, 160)
        .Field(20256, "Passwort", "", "Edit", ES_PASSWORD | ES_AUTOHSCROLL, 160)
        .Register(IDD_CFG_SPEICHERN);
}

void Folders()
{
    Layout page("Verzeichnisse");
    page.Path(10635, 12301, "Bitmaps:")
        .Path(10602, 12300, "Gutachten:")
        .Path(10604, 12302, "Dxf-Fahrzeuge:")
        .Path(12338, 12339, "Dxf-Fahrzeuge 2 (Seitenansicht):")
        .Path(10606, 12305, "Dxf -, Emf - Grafik:")
        .Column()
        .Path(10605, 12304, "Editor:")
        .Path(10610, 12309, "Media Player:")
        .Path(10611, 12310, "3D Modelle:")
        .Path(10612, 12311, "Liniendefinition (Lines.ini - Datei):")
        .Register(IDD_CFG_VERZEICHNISSE);
}

void Masks()
{
    Layout page("Rechenmaske");
    page.Check(10633, "Farbanpassung der Editierfelder")
        .Check(10631, "Ergebnisse fett drucken")
        .Check(20218, "Phasengrenzen anzeigen")
        .Check(20219, "Fixpunkt anzeigen")
        .List(11621, "Dezimaltrennzeichen:", 60)
        .List(11635, "Einheiten:")
        .Register(IDD_CFG_RECHENMASKE);
}

void Defaults()
{
    Layout("Insassenbelastung")
        .Field(11611, "Massenanteil Oberk\xC3\xB6rper:", "%")
        .Field(11612,
               "Abstand Sitzfl\xC3\xA4"
               "che -Drehpunkt:",
               "cm")
        .Field(11613, "Integrationsschrittweite (dt):", "s")
        .Check(11614, "&Zahlenlauf - Anzeige")
        .Register(IDD_CFG_INSASSENBELASTUNG);
    Layout("Sichtwinkel")
        .Group("Grenzwertbereich der Winkelgeschwindigkeit")
        .Field(11608, "Obere Grenze:", "rad/s")
        .Field(11609, "Unter Grenze:", "rad/s")
        .Field(11610, "Praxisfaktor:")
        .Register(IDD_CFG_SICHTWINKEL);
    Layout("Spiegel")
        .Field(11604, "Innenspiegelbreite", "cm")
        .Field(11605, "Innenspiegelabstand:", "cm")
        .Field(11606,
               "Au\xC3\x9F"
               "enspiegelbreite:",
               "cm")
        .Field(11607,
               "Au\xC3\x9F"
               "enspiegelabstand:",
               "cm")
        .Register(IDD_CFG_SPIEGEL);
    Layout("Ampel")
        .Field(10472, "Gr\xC3\xBCn:", "s")
        .Field(10474, "Gr\xC3\xBCn blinkend:", "s")
        .Field(10484, "Aus:", "s")
        .Field(10476, "Gelb:", "s")
        .Field(10478, "Rot:", "s")
        .Field(10481, "Rot-Gelb:", "s")
        .Field(10486, "Gelb blinkend:", "s")
        .Column()
        .Radio(10482, "Voller Umlauf", true)
        .Radio(10483, "Nur Gelb blinkend")
        .Field(14529, "", "", "msctls_updown32")
        .Field(14530, "", "", "msctls_updown32")
        .Field(14527, "", "", "msctls_updown32")
        .Field(14525, "", "", "msctls_updown32")
        .Field(14526, "", "", "msctls_updown32")
        .Field(14528, "", "", "msctls_updown32")
        .Field(14531, "", "", "msctls_updown32")
        .Text(14532, "")
        .Text(14524, "")
        .Register(IDD_CFG_AMPEL);
    Layout("Kollisionsanalyse")
        .Field(11626, "Eindringdauer Fzg - Fzg:", "ms")
        .Field(11627, "Eindringdauer Hindernis:", "ms")
        .Field(11624, "Federverst\xC3\xA4rkung:")
        .Field(11625, "D\xC3\xA4mpfungsverst\xC3\xA4rkung:")
        .Check(11628, "&Mittelpunktskoordinaten")
        .Field(11633, "Standard Maskengr\xC3\xB6\xC3\x9F"
                      "e (0-2):")
        .Text(0xFFFF, "0: Mittel - 1: Gro\xC3\x9F - 2: Klein")
        .Register(IDD_CFG_KOLLISION);
}

void Graphics()
{
    Layout page("Grafik-Einstellungen", 300);
    page.Group("Movie")
        .Check(16148, "&Gitter")
        .Check(16149, "&Achsenkreuz")
        .Check(16226, "Fzg ausgef\xC3\xBCllt")
        .Check(16150, "Kfz.  &Beziffern")
        .Check(16143, "breite Spuren")
        .Field(12221, "Linienst\xC3\xA4rke der Fzg.", "pix")
        .Check(16159, "Fzg-Umriss gerundet")
        .Check(16224, "R\xC3\xA4"
                      "der in Fzg-Farbe")
        .Check(20182, "Antialiasing")
        .List(14612, "Mu&ster:")
        .Check(20183, "Bilder verkleinern")
        .List(20217,
              "Schrift&gr\xC3\xB6\xC3\x9F"
              "e:",
              60)
        .List(20185, "Text:")
        .Check(20264, "Hohe 3D Import Qualit\xC3\xA4t")
        .Check(20354, "Linksverkehr")
        .Column()
        .Group("Diagramme")
        .Check(16145, "&Gitter")
        .Check(16146, "O&rdner")
        .Check(16147, "&Beziffern")
        .Check(16144, "&AS Einrastend")
        .Field(12222, "Diagramm-Linienst\xC3\xA4rke")
        .Check(16158, "Bremslicht zeichnen")
        .Check(16156, "Strahlen bei Bremslicht und  Blinker zeichnen")
        .Field(16157, "L\xC3\xA4nge der Strahlen:")
        .Group("Pfeile")
        .Field(16221, "L\xC3\xA4nge:", "pix")
        .Field(16222, "H\xC3\xB6he:", "pix")
        .Check(14811, "&Bema\xC3\x9F"
                      "en")
        .List(2329,
              "Schrift&gr\xC3\xB6\xC3\x9F"
              "e:",
              60)
        .Column()
        .Field(14583, "Breite der Mittellinie:", "cm")
        .Group("Layout (Rahmen - Druck)")
        .List(14584,
              "Schrift&gr\xC3\xB6\xC3\x9F"
              "e:",
              60)
        .Group("Linienst\xC3\xA4rke")
        .Field(14593, "Splines:")
        .List(14594, "", 60)
        .Field(14595, "Linie:")
        .List(14596, "", 60)
        .Radio(16176, "Fzg", true)
        .Radio(16177, "R\xC3\xA4"
                      "der")
        .List(16155, "Fahrzeug:", 60)
        .Button(14980, "", 10, 100)
        .Button(14981, "", 110, 200)
        .Row(30);
    for (int i = 0; i < 35; ++i)
    {
        page.Button(14900 + static_cast<UINT>(i), "", 10 + (i % 7) * 32, 38 + (i % 7) * 32);
        if (i % 7 == 6)
        {
            page.Row(28);
        }
    }
    page.Register(IDD_CFG_GRAFIK);
}

void Welcome()
{
    Layout dialog("Information", 460);
    dialog.Text(20383, "", 140)
        .Check(20384, "Diese Nachricht nicht mehr anzeigen")
        .Row(6)
        .Button(IDOK,
                "Schlie\xC3\x9F"
                "en",
                230, 330, BS_DEFPUSHBUTTON)
        .Button(20385, "Assistent starten", 340, 440)
        .Row(30)
        .Register(IDD_WELCOME);
    Layout assistant("Kestro Assistent", 460);
    assistant.Text(20358, "", 60);
    for (UINT id : {20371u, 20372u, 20373u, 20377u, 20378u})
    {
        assistant.Button(id, "", 10, 440).Row(28);
    }
    // The vehicle choice shows its vehicles by name ("Fzg 1"): no label of its own.
    assistant.List(20376, "", 120);
    for (UINT id = 20359; id <= 20370; ++id)
    {
        assistant.Check(id, "");
    }
    assistant.Row(6)
        .Button(20374,
                "Zur\xC3\xBC"
                "ck",
                10, 110)
        .Button(20375, "Weiter", 120, 220, BS_DEFPUSHBUTTON)
        .Button(20380, "Video ansehen", 230, 330)
        .Button(20382, "Link kopieren", 340, 440)
        .Row(30)
        .Register(IDD_ASSISTANT);
    Layout splash("Kestrova for Windows", 420);
    splash.Text(376, "", 120)
        .Text(12236, "", 16)
        .Text(103, " Kestrova for Windows\n Version 23.0", 44)
        .Text(12235, "")
        .Text(517, "", 2)
        .Text(518, "", 2)
        .Register(IDD_SPLASH);
}
} // namespace

void RegisterDialogLayouts()
{
    General();
    Saving();
    Folders();
    Masks();
    Defaults();
    Graphics();
    Welcome();
}
