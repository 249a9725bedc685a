// Data of one accident party's vehicle: texts, kind, dimensions, axles and wheels, masses and load, drawing and
// model files. A value type: dialogs work on a copy and hand it back with Uebertragen.
#pragma once

#include "platform/mfc/archive.h"
#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

#include <array>
#include <initializer_list>

class CKesData;

// A drawbar trailer towed by the vehicle (first trailer, or the second one hitched behind it).
struct CAnhaengerDaten
{
    CString mHersteller;
    CString mTyp;
    CString mKennzeichen;
    CString mDxfDatei;    // 2D model
    CString mModellDatei; // 3D model
    double mDxfPlatzierung[4] = {0.0, 0.0, 1.0, 1.0};
    // The numbers of the vehicle file, in file order.
    double mLeerMasse = 750.0;       // kg
    double mIstMasse = 750.0;        // kg, empty mass + load
    double mEesMasse = 750.0;        // kg
    double mBeladung = 0.0;          // kg
    double mReserve = 0.0;           // kept, neither shown nor changed
    double mTraegheitsmoment = 0.0;  // kg m^2
    double mLaenge = 4.0;            // m
    double mBreite = 1.8;            // m
    double mHoehe = 1.8;             // m
    double mSpurVorn = 1.5;          // m
    double mSpurHinten = 1.5;        // m
    double mUeberhangVorn = 1.0;     // m, body front to the first axle
    double mDeichsel = 1.5;          // m, coupling eye to the first axle
    double mKupplungAbstand = 0.3;   // m, rear of the towing vehicle to the coupling
    double mRadstand12 = 0.0;        // m, first to second axle
    double mRadstand13 = 0.0;        // m, first to third axle
    double mRadRadiusVorn = 0.3;     // m
    double mRadRadiusHinten = 0.3;   // m, second and third axle
    double mRadBreiteVorn = 0.185;   // m
    double mRadBreiteHinten = 0.185; // m
    double mWinkelDeichsel = 0.0;    // degrees, drawbar to trailer
    double mWinkelHaenger = 0.0;     // degrees, trailer to towing vehicle
    double mSchwerpunktRueck = 1.5;  // m, first axle (coupling with one axle) to the centre of gravity
    double mDrehpunktRueck = 1.5;    // m, the same to the pivot
    int mAchse2 = 0;                 // second axle present
    int mAchse3 = 0;                 // third axle present
    int mZwilling[3] = {0, 0, 0};    // twin tyres per axle

    bool operator==(const CAnhaengerDaten&) const = default;
    template <class Visitor> void VisitMembers(Visitor&& visit, int since)
    {
        visit(mHersteller, since);
        visit(mTyp, since);
        visit(mKennzeichen, since);
        visit(mDxfDatei, since);
        visit(mModellDatei, since);
        visit(mDxfPlatzierung, since);
        for (double* v : Zahlen())
        {
            visit(*v, since);
        }
        visit(mAchse2, since);
        visit(mAchse3, since);
        visit(mZwilling, since);
    }
    // The 24 numbers from the empty mass to the pivot setback, in file order.
    std::array<double*, 24> Zahlen()
    {
        return {&mLeerMasse,        &mIstMasse,      &mEesMasse,         &mBeladung,        &mReserve,
                &mTraegheitsmoment, &mLaenge,        &mBreite,           &mHoehe,           &mSpurVorn,
                &mSpurHinten,       &mUeberhangVorn, &mDeichsel,         &mKupplungAbstand, &mRadstand12,
                &mRadstand13,       &mRadRadiusVorn, &mRadRadiusHinten,  &mRadBreiteVorn,   &mRadBreiteHinten,
                &mWinkelDeichsel,   &mWinkelHaenger, &mSchwerpunktRueck, &mDrehpunktRueck};
    }
};

// A semi-trailer on the fifth wheel, or a tandem (centre-axle) trailer on a rigid drawbar: the same record. For a
// tandem trailer the two distances are stored negative (the coupling lies ahead of the body front).
struct CSattelDaten
{
    CString mHersteller;
    CString mTyp;
    CString mKennzeichen;
    CString mDxfDatei;
    CString mModellDatei;
    double mDxfPlatzierung[4] = {0.0, 0.0, 1.0, 1.0};
    double mLeerMasse = 6500.0;      // kg
    double mIstMasse = 6500.0;       // kg
    double mEesMasse = 6500.0;       // kg
    double mBeladung = 0.0;          // kg
    double mReserve = 0.0;           // kept, neither shown nor changed
    double mTraegheitsmoment = 0.0;  // kg m^2
    double mLaenge = 13.62;          // m
    double mBreite = 2.55;           // m, total width
    double mHoehe = 4.0;             // m
    double mFrontAbstand = 1.5;      // m, kingpin behind the body front (tandem: coupling ahead, negative)
    double mZugAbstand = 1.8;        // m, rear of the towing vehicle to the kingpin (tandem: negative)
    double mFrontMittelachse = 9.32; // m, body front to the middle axle
    double mAchse12 = 1.3;           // m
    double mAchse23 = 1.3;           // m
    double mSpur = 2.05;             // m
    double mRadRadius = 0.5;         // m
    double mRadBreite = 0.33;        // m
    double mWinkel = 0.0;            // degrees, to the towing vehicle
    double mSchwerpunkt = 7.82;      // m, from the kingpin (coupling)
    double mDrehpunkt = 7.82;        // m, from the kingpin (coupling)
    int mAchse[3] = {1, 1, 1};       // axles 1, 2, 3 present
    int mZwilling[3] = {0, 0, 0};    // twin tyres per axle

    bool operator==(const CSattelDaten&) const = default;
    template <class Visitor> void VisitMembers(Visitor&& visit, int since)
    {
        visit(mHersteller, since);
        visit(mTyp, since);
        visit(mKennzeichen, since);
        visit(mDxfDatei, since);
        visit(mModellDatei, since);
        visit(mDxfPlatzierung, since);
        for (double* v : Zahlen())
        {
            visit(*v, since);
        }
        visit(mAchse, since);
        visit(mZwilling, since);
    }
    // The 20 numbers from the empty mass to the pivot distance, in file order.
    std::array<double*, 20> Zahlen()
    {
        return {&mLeerMasse,        &mIstMasse,         &mEesMasse, &mBeladung,    &mReserve,
                &mTraegheitsmoment, &mLaenge,           &mBreite,   &mHoehe,       &mFrontAbstand,
                &mZugAbstand,       &mFrontMittelachse, &mAchse12,  &mAchse23,     &mSpur,
                &mRadRadius,        &mRadBreite,        &mWinkel,   &mSchwerpunkt, &mDrehpunkt};
    }
};

// Where one group of lamps sits on the vehicle's 3D model and how large its markers are: shifts along the
// vehicle's axes and sizes in centimetres, the orientation in degrees. A width of 0 (brake lights) or a depth of 0
// (turn signals) lets the 3D view put in its own sizes the first time it shows the vehicle.
struct LampGeometry
{
    double ShiftX = 0.0;
    double ShiftY = 0.0;
    double ShiftZ = 0.0;
    double Orientation = 0.0;
    double Depth = 0.0;
    double Width = 0.0;
    double Height = 0.0;
    int On = 1; // the lamps of this group are shown

    bool operator==(const LampGeometry&) const = default;
    template <class Visitor> void VisitMembers(Visitor&& visit, int since)
    {
        visit(ShiftX, since);
        visit(ShiftY, since);
        visit(ShiftZ, since);
        visit(Orientation, since);
        visit(Depth, since);
        visit(Width, since);
        visit(Height, since);
        visit(On, since);
    }
};

// The material a 3D model of the vehicle is drawn with (body or trailer): the diffuse share (50 = full), the
// shininess, the grey level of the highlights (0 to 100) and the brightness (50 = neutral, 0 dark, 100 bright).
struct CModellMaterial
{
    double mDiffus = 50.0;
    double mGlanz = 50.0;
    double mGlanzGrau = 51.0;
    double mHelligkeit = 50.0;

    bool operator==(const CModellMaterial&) const = default;
    template <class Visitor> void VisitMembers(Visitor&& visit, int since)
    {
        visit(mDiffus, since);
        visit(mGlanz, since);
        visit(mGlanzGrau, since);
        visit(mHelligkeit, since);
    }
};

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

    CKfzDaten()
    {
        DefaultSimulationsDat();
        CalculateDefaultWheelPos(-1, true);
    }

    // Stores this copy as vehicle n's data; the document is marked modified when that changes the vehicle, and always
    // with a window (the dialog that made the change), which is left out of the broadcast of UM_GEODAT_CHANGED;
    // without a window the broadcast goes out only when `flag` is non-zero.
    void Uebertragen(CKesData& data, int n, HWND wnd, int flag) const;

    // Wheels of the per-wheel arrays.
    enum Rad
    {
        VL = 0, // front left
        VR = 1, // front right
        HL = 2, // rear left
        HR = 3, // rear right
    };
    static constexpr int kKonturPunkte = 96;
    static constexpr int kRadRecords = 10;

    // Vehicle files ("FZG-DATEN", one value per line, '.' as decimal point whatever the locale). Loading reads
    // the whole file into a copy and takes it only when every line is present and every value is a number in its
    // range; a damaged file changes nothing. Saving returns false when the file cannot be written.
    bool LoadFzgFile(const char* path);
    bool SaveFzgFile(const char* path) const;

    // Total mass and loaded centre of gravity from the empty mass, occupants and load; the moment of inertia
    // unless it is given.
    void GesMasseUpdate();
    // Only the total mass and the total with the towed units, from the masses as they stand.
    void GesMassenSummen();
    // Centre of gravity of the empty vehicle from the kind's share of the wheelbase and height.
    void CalcDefaultSchwerpunkt();
    // Spring and tyre rates from the axle loads of the empty vehicle.
    void Reifen_RollRate_Init();
    // Dimensions, masses and axles of the kind's typical vehicle (the kind stays).
    void SetDefaultsForKfzArt(CKesData& data, int n);
    // Changes the kind; with `defaults` the kind's typical values are loaded.
    void SwitchKfzArt(int kind, CKesData& data, int n, bool defaults);
    // Trailer records and flags back to their defaults.
    void Default_Trailer_Vars();
    // The reset of a vehicle to the defaults of its kind runs these besides SetDefaultsForKfzArt (kfz_defaults.cpp).
    // The entries of the geometry dialog that no kind table holds (steering ratio, friction ratio, turning circle,
    // further axles and masses, the entered-value flags, the options) back to those of a new vehicle; the party's
    // name, registration and free text stay, manufacturer and type are emptied (the values are no longer theirs).
    void DefaultGrundeingaben();
    // Passengers, load and roof load removed; the driver stays, except for kinds that carry none (obstacles,
    // pedestrians, animals). The masses are updated.
    void RemoveZuladung();
    // The driving-dynamics values that every kind shares back to those of a new vehicle; springs and dampers from
    // the empty vehicle's axle loads, wheel load capacities as a database import sets them, the motion sensor at
    // the centre of gravity.
    void SetCommonFdynDefaults();
    // The outline drawing's placement back to none: scale 1, origin 0, no corrections, second length and width
    // equal to length and width. The drawing files themselves stay (the dialog deletes them with the outline).
    void DefaultDXFVars();
    // Wheel load capacity (N per wheel) from the empty mass, or from the further mass of field 13023 when that is
    // larger: ceil(3.75 % of the empty mass, or 3 % of the further mass) x 100.
    double DefaultTragfaehigkeit() const;
    // The 96 contour points of the outline from length, width and front overhang (the default body), unless an
    // outline drawing placed them.
    void Init_KP_Umrisse(bool rebuild, bool keepDrawing);
    void FillDefaultKarosserie(int kind, bool keepDrawing);
    // The outlines the vehicle shows in its later (secondary) collisions back to their defaults. The outline a
    // vehicle takes into a collision is its contour table, and the collision library keeps every deformed outline in
    // its own collision records; what the vehicle data add is the second drawing, shown in place of the deformed
    // contour once the vehicle has collided. A reset or a newly imported vehicle drops it: the drawing belonged to
    // the vehicle as it was, and without it the deformed body outline is shown.
    void DefaultSekKolUmrisse();
    // Places the wheel records (mRadPos) where the axles of this vehicle put them: record `record`, or all ten for
    // -1. A record whose flag says it was placed by hand keeps its place unless `force`; with `force` the flag is
    // cleared. Records of axles the vehicle does not have are placed on the axle they would double.
    void CalculateDefaultWheelPos(int record, bool force);
    // The 96 directions (radians, counter-clockwise from the front) in which a contour is fitted to an outline
    // drawing: `front` is the direction of the front corner, `rear` that of the rear corner (between pi/2 and pi).
    // The front face (0 to front), the side (front to rear) and the rear face (rear to pi) get 16 equal steps each
    // on the left half; the right half mirrors them, so direction 0 is straight ahead and direction 48 straight
    // back. Directions outside their order are taken as the corners of a square body. `unused` is kept for callers.
    static void CalcConturFitAngles(double angles[kKonturPunkte], double front, double rear, bool unused);

    // How far the body reaches from the vehicle's reference point, the middle of the wheelbase (where the contour
    // table has its origin): ahead to the front end, back to the rear end, and to either side.
    struct BodyReach
    {
        double Front = 0.0;     // m, half the wheelbase plus the front overhang
        double Rear = 0.0;      // m, the rest of the length
        double HalfWidth = 0.0; // m
    };
    // The body's reach of this vehicle alone (towed units are not counted); the two flags are kept for callers.
    BodyReach Calc_Lv_Lh_HB(bool unused1, bool unused2) const;
    // The normalised outline of a two-wheeler in the 96 contour directions: x of the front directions in 0..1 and
    // of the rear ones in -1..0, y of the left half in 0..1 and of the right half in -1..0. `unused` is kept for
    // callers.
    void SetShapeRadii(const double x[kKonturPunkte], const double y[kKonturPunkte], bool unused);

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
        visit(mDrehpunktAbstand, 2);
        visit(mAchsabstand2, 2);
        visit(mAchsabstand3, 2);
        visit(mAchsabstand4, 2);
        visit(mWeitereLaenge, 2);
        visit(mLenkuebersetzung, 2);
        visit(mReibVerhaeltnis, 2);
        visit(mSchwerpunktBeladen, 2);
        visit(mWendekreis, 2);
        visit(mEckKorrektur, 2);
        visit(mTraegheit2, 2);
        visit(mGesMasseZug, 2);
        visit(mRadRadius3, 2);
        visit(mRadBreite3, 2);
        visit(mLaenge2, 2);
        visit(mBreite2, 2);
        visit(mHerstellerBekannt, 2);
        visit(mSchwerpunktGesetzt, 2);
        visit(mTraegheitGegeben, 2);
        visit(mAnhaengerFlag, 2);
        visit(mSattelFlag, 2);
        visit(mTandemFlag, 2);
        visit(mFussgaengerOption, 2);
        visit(mTierOption, 2);
        visit(mAntriebsleistung, 2);
        visit(mHoechstGeschw, 2);
        visit(mGleitHaft, 2);
        visit(mReifenHaerte, 2);
        visit(mFeder, 2);
        visit(mReifenFaktor, 2);
        visit(mReifenWert, 2);
        visit(mTragfaehigkeit, 2);
        visit(mLoadIndex, 2);
        visit(mSchraeglaufMax, 2);
        visit(mCw, 2);
        visit(mQuerschnitt, 2);
        visit(mRollWid10, 2);
        visit(mRollWid200, 2);
        visit(mGegenwind, 2);
        visit(mAntrieb, 2);
        visit(mMotorBremse, 2);
        visit(mAbs, 2);
        visit(mBremsUnten, 2);
        visit(mBremsOben, 2);
        visit(mKnickZ, 2);
        visit(mReifenBreite, 2);
        visit(mReifenVerh, 2);
        visit(mFelge, 2);
        for (CAnhaengerDaten& a : mAnhaenger)
        {
            a.VisitMembers(visit, 2);
        }
        for (CSattelDaten& a : mSattel)
        {
            a.VisitMembers(visit, 2);
        }
        visit(mZweiterAnhaenger, 2);
        visit(mZweiterSattel, 2);
        visit(m3DFitDone, 2);
        visit(mLaengenKorrektur, 2);
        visit(mSpiegelKorrektur, 2);
        visit(mUmrissWert, 2);
        visit(mOptionen, 2);
        visit(mDaempfung, 2);
        visit(mUmrissSkalaX, 2);
        visit(mUmrissSkalaY, 2);
        visit(mUmrissUrsprungX, 2);
        visit(mUmrissUrsprungY, 2);
        visit(mKontur, 2);
        visit(mUmrissMarke, 2);
        visit(mModellNummer, 2);
        visit(mRadFlags, 2);
        visit(mRadVersatz, 2);
        visit(mSensor, 2);
        visit(mFederLaenge, 2);
        visit(mStruktursteifigkeit, 2);
        visit(mSpurOptionen, 2);
        visit(mSpurSchlupf, 2);
        visit(mSpurFaktor, 2);
        visit(mSpurVerhaeltnis, 2);
        visit(mSpurAnzeige, 3);
        visit(mZwillingHinten, 3);
        visit(mHinterachseGelenkt, 3);
        visit(mKursVorschau, 3);
        visit(mKursKorrWinkel, 3);
        visit(mKursKorrQuer, 3);
        visit(mKursKorrBeschl, 3);
        visit(mLenkradMax, 3);
        visit(mLenkradRateMax, 3);
        visit(mLenkradBeschlMax, 3);
        visit(mReifenzustandBeginn, 4);
        visit(mReifenzustand, 4);
        visit(mReibwertBeginn, 4);
        visit(mReibwert, 4);
        visit(mTeilbremsBeginn, 4);
        visit(mTeilbremsfaktor, 4);
        visit(mLenkBeginn, 4);
        visit(mLenkradWinkel, 4);
        visit(mAnstiegsdauer, 4);
        visit(mPedalBeginn, 4);
        visit(mBremspedal, 4);
        visit(mGaspedal, 4);
        visit(mPhasenWert, 4);
        visit(mRadLenkWinkel, 4);
        visit(mSimuZahl, 4);
        visit(mKursverfolgung, 4);
        visit(mSimuOption, 4);
        for (LampGeometry* lamp : {&BrakeLightGeometry, &FrontSignalGeometryA, &RearSignalGeometryA,
                                   &FrontSignalGeometryB, &RearSignalGeometryB})
        {
            lamp->VisitMembers(visit, 5);
        }
        for (CModellMaterial& material : m3DMaterial)
        {
            material.VisitMembers(visit, 5);
        }
        visit(mShapeRadiiX, 6);
        visit(mShapeRadiiY, 6);
        visit(mRadPos, 7);
        visit(mZeichnungsSchalter, 8);
        visit(mLiegeSeite, 8);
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

    double mDrehpunktAbstand = 2.7;  // m, pivot point (where the Ackermann condition holds) behind the front axle
    double mAchsabstand2 = 0.0;      // m, first to second rear axle
    double mAchsabstand3 = 0.0;      // m, two further axle distances (trucks): second to third rear axle,
    double mAchsabstand4 = 0.0;      // and first to second front axle
    double mWeitereLaenge = 0.0;     // m, field 13010 (two-wheelers: the width copy)
    double mLenkuebersetzung = 16.0; // steering ratio
    double mReibVerhaeltnis = 1.0;   // friction longitudinal / lateral
    double mSchwerpunktBeladen[3] = {1.2, 0.0, 0.55}; // m, loaded centre of gravity: behind the front axle, left, up
    double mWendekreis = 10.5;                        // m, smallest turning-circle diameter
    double mEckKorrektur = 0.0;                       // m, front corner to the outline rectangle
    double mTraegheit2[2] = {0.0, 0.0};               // kg m^2, about the longitudinal and the lateral axis
    double mGesMasseZug = 0.0;                        // kg, total with the trailers
    double mRadRadius3 = 0.0;                         // m, third axle
    double mRadBreite3 = 0.0;                         // m
    double mLaenge2 = 4.5;                            // m, second length and width (drawing)
    double mBreite2 = 1.8;
    int mHerstellerBekannt = 0;  // the values are the manufacturer's
    int mSchwerpunktGesetzt = 0; // the centre of gravity was entered, not derived
    int mTraegheitGegeben = 0;   // the moment of inertia was entered
    int mGeaendert = 0;          // last change came from the user
    int mAnhaengerFlag = 0;      // a drawbar trailer is towed
    int mSattelFlag = 0;         // a semi-trailer
    int mTandemFlag = 0;         // a tandem trailer
    int mFussgaengerOption = 0;  // 0 to 2
    int mTierOption = 0;         // 0 to 3

    // Driving dynamics.
    double mAntriebsleistung = 80.0;                              // kW
    double mHoechstGeschw = 180.0;                                // km/h
    double mGleitHaft = 0.9;                                      // sliding / static friction
    int mReifenHaerte = 1;                                        // 0 hard, 1 medium, 2 soft
    double mFeder[4] = {30000.0, 30000.0, 30000.0, 30000.0};      // N/m per wheel (Rad)
    double mReifenFaktor = 20.0 / 3.0;                            // tyre stiffness factor from the hardness
    double mReifenWert = 10.0;                                    // field 13144
    double mTragfaehigkeit[4] = {6000.0, 6000.0, 6000.0, 6000.0}; // N per wheel
    double mLoadIndex = 91.0;
    double mSchraeglaufMax[4] = {8.0, 8.0, 8.0, 8.0}; // degrees per wheel
    double mCw = 0.32;
    double mQuerschnitt = 2.1; // m^2
    double mRollWid10 = 0.012;
    double mRollWid200 = 0.02;
    double mGegenwind = 0.0; // km/h
    int mAntrieb = 1;        // 1 front, 2 rear, 3 all wheels
    double mMotorBremse = 0.02;
    int mAbs = 2;                                            // 1 without, 2 with
    double mBremsUnten[4] = {0.35, 0.35, 0.15, 0.15};        // brake-force shares below the knee point, per wheel
    double mBremsOben[4] = {0.35, 0.35, 0.15, 0.15};         // above it
    double mKnickZ = 0.5;                                    // deceleration at the knee point
    int mReifenBreite[3] = {205, 205, 0};                    // mm per axle
    int mReifenVerh[3] = {55, 55, 0};                        // %
    double mFelge[3] = {16.0, 16.0, 0.0};                    // inches
    double mDaempfung[4] = {2500.0, 2500.0, 2500.0, 2500.0}; // N s/m per wheel
    double mRadVersatz[4][2] = {};                           // m, wheel offsets per wheel: longitudinal, lateral
    double mSensor[3] = {1.2, 0.0, 0.55};                    // m, motion sensor position
    double mFederLaenge = 0.2;                               // m, field 13379
    double mStruktursteifigkeit = 1000000.0;                 // N/m
    int mSpurOptionen[5] = {0, 0, 0, 0, 0};                  // wheel marks, trajectories, slip, slip angle, wheel load
    int mSpurAnzeige = 0;                                    // one of the wheel-mark options is on
    double mSpurSchlupf = 20.0;
    double mSpurFaktor = 0.8;
    double mSpurVerhaeltnis = 0.1;

    // Truck axles: twin tyres on the first, second and third rear axle; the first rear axle steered with the front.
    int mZwillingHinten[3] = {0, 0, 0};
    int mHinterachseGelenkt = 0;

    // Course following: the simulation steers the vehicle along its course.
    double mKursVorschau = 1.0;        // s, preview time
    double mKursKorrWinkel = 100.0;    // % of the course-angle deviation
    double mKursKorrQuer = 1.0;        // degrees of steering-wheel angle per cm of lateral deviation
    double mKursKorrBeschl = 10.0;     // degrees per m/s^2 of lateral-acceleration deviation
    double mLenkradMax = 540.0;        // degrees, largest steering-wheel angle
    double mLenkradRateMax = 720.0;    // degrees/s
    double mLenkradBeschlMax = 7200.0; // degrees/s^2

    // Driving inputs of the simulation, by phase: the wheel tables (tyre condition, friction coefficient, partial
    // braking factor) have kRadPhasen phases, each starting at its start time with one value per wheel (Rad); the
    // steering table has kLenkPhasen phases of steering and pedal inputs.
    static constexpr int kRadPhasen = 5;
    static constexpr int kLenkPhasen = 10;
    double mReifenzustandBeginn[kRadPhasen] = {}; // s
    double mReifenzustand[4][kRadPhasen] = {};    // 0 no force transmitted, 1 optimal tyre
    double mReibwertBeginn[kRadPhasen] = {};      // s
    double mReibwert[4][kRadPhasen] = {};         // friction coefficient
    double mTeilbremsBeginn[kRadPhasen] = {};     // s
    double mTeilbremsfaktor[4][kRadPhasen] = {};  // -1 to 1
    double mLenkBeginn[kLenkPhasen] = {};         // s, start of the steering input
    double mLenkradWinkel[kLenkPhasen] = {};      // degrees, left positive
    double mAnstiegsdauer[kLenkPhasen] = {};      // s, until the new angle is reached
    double mPedalBeginn[kLenkPhasen] = {};        // s, start of the braking or throttle input
    double mBremspedal[kLenkPhasen] = {};         // %
    double mGaspedal[kLenkPhasen] = {};           // %, forward positive, reverse negative
    double mPhasenWert[kLenkPhasen] = {};         // a further number per phase, kept for the simulation
    double mRadLenkWinkel[4][kLenkPhasen] = {};   // degrees, wheel to vehicle axis, per wheel and phase
    LONGLONG mSimuZahl[2] = {0, 0};               // two further numbers, kept for the simulation
    int mKursverfolgung = 0;                      // the course-following parameters steer, not the table
    int mSimuOption = 0;                          // a further flag, kept for the simulation
    // The simulation inputs back to a vehicle that rolls on optimal tyres without any input.
    void DefaultSimulationsDat();

    // Trailers.
    CAnhaengerDaten mAnhaenger[2];
    CSattelDaten mSattel[2];
    int mZweiterAnhaenger = 0;
    int mZweiterSattel = 0;
    int m3DFitDone[2] = {0, 0}; // the 3D view fitted the towed unit's model

    // Outline.
    double mLaengenKorrektur = 0.0; // m, shortens the drawing's extent
    double mSpiegelKorrektur = 0.0; // m, lateral correction of the drawing's extent
    double mUmrissWert[2] = {0.0, 0.0};
    double mUmrissSkalaX = 1.0; // drawing units to vehicle coordinates
    double mUmrissSkalaY = 1.0;
    double mUmrissUrsprungX = 0.0;
    double mUmrissUrsprungY = 0.0;
    double mKontur[kKonturPunkte][3] = {};   // contour points: x, y in cm, a third value
    double mShapeRadiiX[kKonturPunkte] = {}; // two-wheelers: the normalised outline (SetShapeRadii)
    double mShapeRadiiY[kKonturPunkte] = {};
    int mUmrissMarke = 0;
    int mModellNummer = 0; // number the 3D model dialog assigned
    int mOptionen[4] = {0, 0, 0, 0};
    // How the movie draws the vehicle. 0: upright with its wheels, as long as its first two wheels are shown; any
    // other value (or a hidden first or second wheel) lets the movie take the lie of the body from the drawing the
    // vehicle shows (mLiegeSeite). Files from before these two fields read 0 for both, which changes nothing.
    int mZeichnungsSchalter = 0;
    // The side the body lies on while the vehicle shows its second drawing: 0 upright, 1 tilted by -90 degrees about
    // its length axis, 2 by +90 degrees (two-wheelers by 0.8 of that); other values leave the tilt as it is.
    int mLiegeSeite = 0;
    BYTE mRadFlags[kRadRecords] = {}; // first byte of each wheel record: placed by hand
    // Where each wheel record's wheel sits, m, from the middle of the wheelbase (the contour's origin): x forward,
    // y to the left. Records 0 front left, 1 rear left, 2 rear right, 3 front right (the first axle and the first
    // rear axle); 4 and 5 the second rear axle, 6 and 7 the third, 8 and 9 the second front axle, left before right.
    double mRadPos[kRadRecords][2] = {};

    // The lamp groups on the 3D model (set in the lamp dialogs of the movie view; the 3D view fills in sizes).
    LampGeometry BrakeLightGeometry;
    LampGeometry FrontSignalGeometryA;
    LampGeometry RearSignalGeometryA;
    LampGeometry FrontSignalGeometryB;
    LampGeometry RearSignalGeometryB;
    // The materials of the 3D models: body, first trailer, second trailer.
    CModellMaterial m3DMaterial[3];

    static constexpr int kVersion = 8;
};
