// Data of one accident party's vehicle: texts, kind, dimensions, axles and wheels, masses and load, drawing and
// model files. A value type: dialogs work on a copy and hand it back with Uebertragen.
#pragma once

#include "platform/mfc/archive.h"
#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

class CKesData;

class CKfzDaten
{
public:
    // Kinds (index of the kind list; the names are string resources 15000 + kind).
    enum Art
    {
        Pkw = 0,
        Lkw = 1,
        LkwZug = 2,
        Sattelschlepper = 3,
        Fussgaenger = 4,
        Fahrrad = 5,
        Motorroller = 6,
        Motorrad = 7,
        Bus = 8,
        Traktor = 9,
        Nutzfahrzeug = 10,
        Sonderfahrzeug = 11,
        Strassenbahn = 12,
        Kleinbus = 13,
        FestesHindernis = 14,
        Fahrzeug = 15,
        Gelenkbus = 16,
        Baum = 17,
        Gabelstapler = 18,
        Leitplanke = 19,
        DoppelGelenkBus = 20,
        DoppelGelenkTram = 21,
        Tier = 22,
        RollerScooter = 23,
        Seniorenmobil = 24,
        AnzahlArten = 25,
    };

    CKfzDaten() = default;

    // Stores this copy as vehicle n's data. A window (the dialog that made the change) marks the document modified
    // and is left out of the broadcast of UM_GEODAT_CHANGED; without a window the broadcast goes out only when
    // `flag` is non-zero.
    void Uebertragen(CKesData& data, int n, HWND wnd, int flag) const;

    // Bicycles, scooters and motorcycles.
    bool IsZweirad() const;
    // Fixed obstacles, trees and guard rails: no driving dynamics.
    bool IsHindernis() const;
    // Sum of the empty mass, the occupants, the load and the roof load.
    double GesMasse() const;

    void Serialize(CArchive& ar);
    bool operator==(const CKfzDaten&) const = default;

    template <class Visitor> void VisitMembers(Visitor&& visit)
    {
        visit(mName, 1);
        visit(mHersteller, 1);
        visit(mTyp, 1);
        visit(mKennzeichen, 1);
        visit(mFreiText, 1);
        visit(mFzgArt, 1);
        visit(mDxfDatei, 1);
        visit(mDxfDatei2, 1);
        visit(mModellDatei, 1);
        visit(mLaenge, 1);
        visit(mBreite, 1);
        visit(mHoehe, 1);
        visit(mRadstand, 1);
        visit(mUeberhangVorn, 1);
        visit(mUeberhangHinten, 1);
        visit(mSpurVorn, 1);
        visit(mSpurHinten, 1);
        visit(mRadRadiusVorn, 1);
        visit(mRadRadiusHinten, 1);
        visit(mRadBreiteVorn, 1);
        visit(mRadBreiteHinten, 1);
        visit(mSchwerpunktAbstand, 1);
        visit(mSchwerpunktHoehe, 1);
        visit(mLeerMasse, 1);
        visit(mGesamtMasse, 1);
        visit(mZusatzMasse, 1);
        visit(mEesMasse, 1);
        visit(mEesWert, 1);
        visit(mTraegheitsmoment, 1);
        visit(mZuladung, 1);
        visit(mDachlast, 1);
        visit(mDachlastHoehe, 1);
        visit(mLadungAbstand, 1);
    }

    CString mName;                     // name of the party ("Name des Unfallbeteiligten")
    CString mHersteller;               // manufacturer
    CString mTyp;                      // model designation
    CString mKennzeichen;              // registration
    CString mFreiText;                 // a further free text
    int mFzgArt = Pkw;                 // kind, 0 to 24
    CString mDxfDatei;                 // 2D outline file
    CString mDxfDatei2;                // second drawing file (side view)
    CString mModellDatei;              // 3D model file
    double mLaenge = 4.5;              // m
    double mBreite = 1.8;              // m
    double mHoehe = 1.45;              // m
    double mRadstand = 2.7;            // m
    double mUeberhangVorn = 0.9;       // m
    double mUeberhangHinten = 0.9;     // m
    double mSpurVorn = 1.55;           // m
    double mSpurHinten = 1.55;         // m
    double mRadRadiusVorn = 0.31;      // m
    double mRadRadiusHinten = 0.31;    // m
    double mRadBreiteVorn = 0.205;     // m
    double mRadBreiteHinten = 0.205;   // m
    double mSchwerpunktAbstand = 1.2;  // m from the front axle, empty vehicle
    double mSchwerpunktHoehe = 0.55;   // m
    double mLeerMasse = 1400.0;        // kg
    double mGesamtMasse = 1900.0;      // kg, permitted total
    double mZusatzMasse = 0.0;         // kg, further mass counted with the empty mass for the wheel loads
    double mEesMasse = 1400.0;         // kg, mass the EES value refers to
    double mEesWert = 0.0;             // km/h
    double mTraegheitsmoment = 2200.0; // kg m^2 about the vertical axis
    // Occupants and load, kg: driver, front passenger, rear left, rear middle, rear right, load.
    double mZuladung[6] = {75.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double mDachlast = 0.0;      // kg
    double mDachlastHoehe = 0.0; // m above ground
    double mLadungAbstand = 0.0; // m from the front axle

    static constexpr int kVersion = 1;
};
