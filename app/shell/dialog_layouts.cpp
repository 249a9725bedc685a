#include "app/shell/dialog_layouts.h"

#include "app/dialogs/kes_pictures.h"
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
    // A picture frame at the right end of the row just placed (of that height), after its unit.
    Layout& Beside(UINT id, int rowHeight = 26)
    {
        Add(id, "Static", SS_OWNERDRAW, "", mColumnWidth - 44, mColumnWidth - 22, 22, -rowHeight);
        return *this;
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
        .Field(IDC_REAKTIONSDAUER, "Reaktionsdauer:", "s")
        .Field(IDC_SCHWELLDAUER, "Schwelldauer:", "s")
        .Field(IDC_REIBUNGSKOEFFIZIENT, "Reibungskoeffizient:")
        .Check(IDC_VERZOEGERUNG_AUSWAHL, "&Verz\xC3\xB6gerungs Auswahlbox")
        .Group("Meldungen")
        .Field(IDC_ANZEIGEDAUER, "Anzeige-Dauer:", "ms")
        .Group("Text Gutachten")
        .Field(IDC_TEXT_GUTACHTEN, "Text:", "", "Edit", ES_AUTOHSCROLL, 180)
        .List(IDC_SPRACHE, "Sprache:", 180)
        .Column()
        .Field(IDC_PIXELFAKTOR, "Drucker / Display - Pixelfaktor:")
        .Check(IDC_MASSSTAB_DRUCKEN, "Ma\xC3\x9Fstab drucken")
        .Field(IDC_MAUSRAD_FUNKTION, "Mausrad-Funktion (0,  2):")
        .Text(0xFFFF, "0: Zoom + / -    1: Pan  N / S    2: Pan  W / O")
        .Check(IDC_ZOOM_MAUSPOSITION, "Mausrad: Zoom um Mausposition")
        .Field(IDC_MESHWEITE, "Mesh - Weite (cm):")
        .Check(IDC_DOPPELKLICK_EIGENSCHAFTEN, "Doppelklick f\xC3\xBCr Eigenschaften")
        .Check(IDC_VOREINGESTELLTE_VERZEICHNISSE, "immer voreingestellte Verzeichnisse  verwenden")
        .Check(IDC_AUTO_UPDATE, "Automatisch nach Updates suchen")
        .Group("Icongr\xC3\xB6\xC3\x9F"
               "e:")
        .Radio(IDC_ICON_KLEIN, "Klein", true)
        .Radio(IDC_ICON_MITTEL, "Mittel")
        .Radio(IDC_ICON_GROSS, "Gro\xC3\x9F")
        .Register(IDD_CFG_ALLGEMEIN);
}

void Saving()
{
    Layout page("Speichern");
    page.Check(IDC_BAK, "Sicherungskopie alle")
        .Field(IDC_SICHERUNGSZEIT, "Intervall:", "min")
        .Check(IDC_LETZTES_GUTACHTEN, "letztes Gutachten laden bei Programmstart")
        .Check(IDC_RECOVER, "Recover - Datei (*.bak)")
        .Check(IDC_LOG_HARD, "Alles loggen")
        .Column()
        .Group("Proxy Einstellungen")
        .Check(IDC_USE_PROXY, "Proxy verwenden")
        .Field(IDC_PROXY_ADDRESS, "Adresse:", "", "Edit", ES_AUTOHSCROLL, 160)
        .Field(IDC_PROXY_PORT, ":", "", "Edit", 0, 60)
        .Check(IDC_USE_PROXY_PASSWORD, "Passwort ben\xC3\xB6tigt")
        .Field(IDC_PROXY_USER, "Username", "", "Edit", ES_AUTOHSCROLL, 160)
        .Field(IDC_PROXY_PASSWORD, "Passwort", "", "Edit", ES_PASSWORD | ES_AUTOHSCROLL, 160)
        .Register(IDD_CFG_SPEICHERN);
}

void Folders()
{
    Layout page("Verzeichnisse");
    page.Path(IDC_PFAD_BITMAP, IDC_BROWSE_BITMAP, "Bitmaps:")
        .Path(IDC_PFAD_DIR_AUSGABE, IDC_BROWSE_DIR_AUSGABE, "Gutachten:")
        .Path(IDC_PFAD_DXF, IDC_BROWSE_DXF, "Dxf-Fahrzeuge:")
        .Path(IDC_PFAD_DXF2, IDC_BROWSE_DXF2, "Dxf-Fahrzeuge 2 (Seitenansicht):")
        .Path(IDC_PFAD_EMF, IDC_BROWSE_EMF, "Dxf -, Emf - Grafik:")
        .Column()
        .Path(IDC_PFAD_EDITOR, IDC_BROWSE_EDITOR, "Editor:")
        .Path(IDC_PFAD_PLAYER, IDC_BROWSE_PLAYER, "Media Player:")
        .Path(IDC_PFAD_D3D, IDC_BROWSE_D3D, "3D Modelle:")
        .Path(IDC_PFAD_LINES, IDC_BROWSE_LINES, "Liniendefinition (Lines.ini - Datei):")
        .Register(IDD_CFG_VERZEICHNISSE);
}

void Masks()
{
    Layout page("Rechenmaske");
    page.Check(IDC_FARBANPASSUNG, "Farbanpassung der Editierfelder")
        .Check(IDC_ERGEBNISSE_FETT, "Ergebnisse fett drucken")
        .Check(IDC_PHASENGRENZEN, "Phasengrenzen anzeigen")
        .Check(IDC_FIXPUNKT, "Fixpunkt anzeigen")
        .List(IDC_DEZIMALTRENNZEICHEN, "Dezimaltrennzeichen:", 60)
        .List(IDC_EINHEIT, "Einheiten:")
        .Register(IDD_CFG_RECHENMASKE);
}

void Defaults()
{
    Layout("Insassenbelastung")
        .Field(IDC_MASSENANTEIL_OBERKOERPER, "Massenanteil Oberk\xC3\xB6rper:", "%")
        .Field(IDC_ABSTAND_SITZFLAECHE,
               "Abstand Sitzfl\xC3\xA4"
               "che -Drehpunkt:",
               "cm")
        .Field(IDC_INTEGRATIONSSCHRITTWEITE, "Integrationsschrittweite (dt):", "s")
        .Check(IDC_ZAHLENLAUF, "&Zahlenlauf - Anzeige")
        .Register(IDD_CFG_INSASSENBELASTUNG);
    Layout("Sichtwinkel")
        .Group("Grenzwertbereich der Winkelgeschwindigkeit")
        .Field(IDC_OBERGRENZE, "Obere Grenze:", "rad/s")
        .Field(IDC_UNTERGRENZE, "Unter Grenze:", "rad/s")
        .Field(IDC_PRAXISFAKTOR, "Praxisfaktor:")
        .Register(IDD_CFG_SICHTWINKEL);
    Layout("Spiegel")
        .Field(IDC_INNENBREITE, "Innenspiegelbreite", "cm")
        .Field(IDC_INNENABSTAND, "Innenspiegelabstand:", "cm")
        .Field(IDC_AUSSENBREITE,
               "Au\xC3\x9F"
               "enspiegelbreite:",
               "cm")
        .Field(IDC_AUSSENABSTAND,
               "Au\xC3\x9F"
               "enspiegelabstand:",
               "cm")
        .Register(IDD_CFG_SPIEGEL);
    Layout("Ampel")
        // Each duration with its phase's picture, the cycle's picture beside the cycle choice.
        .Field(IDC_AMPEL_GRUEN, "Gr\xC3\xBCn:", "s")
        .Beside(IDB_AMPEL_GRUEN)
        .Field(IDC_AMPEL_GRUEN_BLINK, "Gr\xC3\xBCn blinkend:", "s")
        .Beside(IDB_AMPEL_GRUEN_BLINK)
        .Field(IDC_AMPEL_AUS, "Aus:", "s")
        .Beside(IDB_AMPEL_AUS)
        .Field(IDC_AMPEL_GELB, "Gelb:", "s")
        .Beside(IDB_AMPEL_GELB)
        .Field(IDC_AMPEL_ROT, "Rot:", "s")
        .Beside(IDB_AMPEL_ROT)
        .Field(IDC_AMPEL_ROT_GELB, "Rot-Gelb:", "s")
        .Beside(IDB_AMPEL_ROT_GELB)
        .Field(IDC_AMPEL_GELB_BLINK, "Gelb blinkend:", "s")
        .Beside(IDB_AMPEL_GELB_BLINK)
        .Column()
        .Radio(IDC_AMPEL_VOLL, "Voller Umlauf", true)
        .Beside(IDB_AMPEL_UMLAUF, 22)
        .Radio(IDC_AMPEL_NUR_GELB_BLINK, "Nur Gelb blinkend")
        .Field(IDC_AMPEL_SPIN_1, "", "", "msctls_updown32")
        .Field(IDC_AMPEL_SPIN_2, "", "", "msctls_updown32")
        .Field(IDC_AMPEL_SPIN_3, "", "", "msctls_updown32")
        .Field(IDC_AMPEL_SPIN_4, "", "", "msctls_updown32")
        .Field(IDC_AMPEL_SPIN_5, "", "", "msctls_updown32")
        .Field(IDC_AMPEL_SPIN_6, "", "", "msctls_updown32")
        .Field(IDC_AMPEL_SPIN_7, "", "", "msctls_updown32")
        .Text(IDC_AMPEL_HIDDEN_1, "")
        .Text(IDC_AMPEL_HIDDEN_2, "")
        .Register(IDD_CFG_AMPEL);
    Layout("Kollisionsanalyse")
        .Field(IDC_EINDRINGDAUER_FZG_FZG, "Eindringdauer Fzg - Fzg:", "ms")
        .Field(IDC_EINDRINGDAUER_HINDERNIS, "Eindringdauer Hindernis:", "ms")
        .Field(IDC_FEDERVERSTAERKUNG, "Federverst\xC3\xA4rkung:")
        .Field(IDC_DAEMPFUNGSVERSTAERKUNG, "D\xC3\xA4mpfungsverst\xC3\xA4rkung:")
        .Check(IDC_MITTELPUNKTKOORDINATEN, "&Mittelpunktskoordinaten")
        .Field(IDC_STANDARD_MASKENGROESSE, "Standard Maskengr\xC3\xB6\xC3\x9F"
                                           "e (0-2):")
        .Text(0xFFFF, "0: Mittel - 1: Gro\xC3\x9F - 2: Klein")
        .Register(IDD_CFG_KOLLISION);
}

void Graphics()
{
    Layout page("Grafik-Einstellungen", 300);
    page.Group("Movie")
        .Check(IDC_GITTER, "&Gitter")
        .Check(IDC_ACHSENKREUZ, "&Achsenkreuz")
        .Check(IDC_FZG_AUSGEFUELLT, "Fzg ausgef\xC3\xBCllt")
        .Check(IDC_KFZ_BEZIFFERN, "Kfz.  &Beziffern")
        .Check(IDC_BREITE_SPUREN, "breite Spuren")
        .Field(IDC_LINIENSTAERKE_FZG, "Linienst\xC3\xA4rke der Fzg.", "pix")
        .Check(IDC_FZG_GERUNDET, "Fzg-Umriss gerundet")
        .Check(IDC_RAEDER_FZG_FARBE, "R\xC3\xA4"
                                     "der in Fzg-Farbe")
        .Check(IDC_ANTIALIASING, "Antialiasing")
        .List(IDC_MUSTER, "Mu&ster:")
        .Check(IDC_BMP_SCALING, "Bilder verkleinern")
        .List(IDC_TEXT_FONT_SIZE,
              "Schrift&gr\xC3\xB6\xC3\x9F"
              "e:",
              60)
        .List(IDC_TEXT_ALIGN, "Text:")
        .Check(IDC_AGI_SCALING, "Hohe 3D Import Qualit\xC3\xA4t")
        .Check(IDC_LINKS_VERKEHR, "Linksverkehr")
        .Column()
        .Group("Diagramme")
        .Check(IDC_DIAGRAMM_GITTER, "&Gitter")
        .Check(IDC_ORDNER, "O&rdner")
        .Check(IDC_BEZIFFERN, "&Beziffern")
        .Check(IDC_AS_EINRASTEND, "&AS Einrastend")
        .Field(IDC_DIAGRAMM_LINIENSTAERKE, "Diagramm-Linienst\xC3\xA4rke")
        .Check(IDC_BREMSLICHT_ZEICHNEN, "Bremslicht zeichnen")
        .Check(IDC_STRAHLEN_BREMSLICHT, "Strahlen bei Bremslicht und  Blinker zeichnen")
        .Field(IDC_STRAHLENLAENGE, "L\xC3\xA4nge der Strahlen:")
        .Group("Pfeile")
        .Field(IDC_PFEILE_LANG, "L\xC3\xA4nge:", "pix")
        .Field(IDC_PFEILE_BREIT, "H\xC3\xB6he:", "pix")
        .Check(IDC_BEMASSEN, "&Bema\xC3\x9F"
                             "en")
        .List(IDC_SCHRIFTGROESSE,
              "Schrift&gr\xC3\xB6\xC3\x9F"
              "e:",
              60)
        .Column()
        .Field(IDC_BREITE_MITTELLINIE, "Breite der Mittellinie:", "cm")
        .Group("Layout (Rahmen - Druck)")
        .List(IDC_LAYOUT_DRUCK,
              "Schrift&gr\xC3\xB6\xC3\x9F"
              "e:",
              60)
        .Group("Linienst\xC3\xA4rke")
        .Field(IDC_SPLINE_DICKE, "Splines:")
        .List(IDC_SPLINEART, "", 60)
        .Field(IDC_LINIE_DICKE, "Linie:")
        .List(IDC_LINIEART, "", 60)
        .Radio(IDC_FARBE_MODE_FZG, "Fzg", true)
        .Radio(IDC_FARBE_MODE_RAEDER, "R\xC3\xA4"
                                      "der")
        .List(IDC_FARBE_FZG, "Fahrzeug:", 60)
        .Button(IDC_CURRENT_COLOR, "", 10, 100)
        .Button(IDC_SECOND_COLOR, "", 110, 200)
        .Row(30);
    for (int i = 0; i < 35; ++i)
    {
        page.Button(IDC_PALETTE_FIRST + static_cast<UINT>(i), "", 10 + (i % 7) * 32, 38 + (i % 7) * 32);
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
    dialog.Text(IDC_WELCOME_TEXT, "", 140)
        .Check(IDC_DONT_SHOW_AGAIN, "Diese Nachricht nicht mehr anzeigen")
        .Row(6)
        .Button(IDOK,
                "Schlie\xC3\x9F"
                "en",
                230, 330, BS_DEFPUSHBUTTON)
        .Button(IDC_START_ASSISTANT, "Assistent starten", 340, 440)
        .Row(30)
        .Register(IDD_WELCOME);
    Layout assistant("Kestro Assistent", 460);
    assistant.Text(IDC_ASSIST_PAGE_TEXT, "", 60);
    for (UINT id :
         {IDC_ASSIST_ANSWER_1, IDC_ASSIST_ANSWER_2, IDC_ASSIST_ANSWER_3, IDC_ASSIST_ANSWER_4, IDC_ASSIST_ANSWER_5})
    {
        assistant.Button(id, "", 10, 440).Row(28);
    }
    // The vehicle choice shows its vehicles by name ("Fzg 1"): no label of its own.
    assistant.List(IDC_ASSIST_VEHICLE, "", 120);
    for (UINT id = IDC_ASSIST_FIRST_CHECK; id < IDC_ASSIST_FIRST_CHECK + 12; ++id)
    {
        assistant.Check(id, "");
    }
    assistant.Row(6)
        .Button(IDC_ASSIST_BACK,
                "Zur\xC3\xBC"
                "ck",
                10, 110)
        .Button(IDC_ASSIST_FORWARD, "Weiter", 120, 220, BS_DEFPUSHBUTTON)
        .Button(IDC_ASSIST_VIDEO, "Video ansehen", 230, 330)
        .Button(IDC_ASSIST_COPY_LINK, "Link kopieren", 340, 440)
        .Row(30)
        .Register(IDD_ASSISTANT);
    Layout splash("Kestrova for Windows", 420);
    splash.Text(IDC_SPLASH_PICTURE, "", 120)
        .Text(IDC_SPLASH_BITMAP, "", 16)
        .Text(IDC_SPLASH_TITLE, " Kestrova for Windows\n Version 23.0", 44)
        .Text(IDC_SPLASH_STATUS, "")
        .Text(IDC_SPLASH_FRAME_1, "", 2)
        .Text(IDC_SPLASH_FRAME_2, "", 2)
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
