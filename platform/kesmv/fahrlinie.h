// The path line of a vehicle: the line it drives along, in the coordinates of the path line's
// parent. The vehicle is the path line's child and is placed on the line at the distance travelled.
//
// With the view's time the vehicle moves along the line by its path-time data (weg_zeit_dat.h): paths grow
// toward the past from the data's end point, which lies at the end of the line. At view time t the vehicle
// stands at the distance GetMaxWeg() - (s(t - time offset) - start path + path offset) x 100 from the start of the
// line (clamped to the line), where s is the data's path in metres and the offsets are the vehicle's display
// parameters; so it drives along the line toward its end as the movie plays.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_transf.h"
#include "platform/kesmv/path.h"

#include <vector>

class CMvFzg;

class CFahrlinie : public CMvObject
{
    DECLARE_SERIAL(CFahrlinie)
public:
    CFahrlinie() = default;
    CFahrlinie(CKesData* pData, int nFzg, const char* name, CMvView* pView = nullptr);

    int GetFzg() const { return mFzg; }
    void SetView(CMvView* pView) { mView = pView; }
    CMvView* GetView() const { return mView; }

    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }
    void SetPath(const CPath& path);
    // Length of the line in centimetres.
    double GetMaxWeg() const { return mPath.GetLength(); }
    // Places the vehicle at the distance along the line (clamped to its ends), heading along it, and turns its
    // trailer units after it (UpdateFahrauftrag).
    void SetWegRelative(CMvView* pView, double weg);
    // Turns the vehicle's trailer units as the towing model has them behind the vehicle where it stands on the
    // line (trailer_units.h); units made for other vehicle data than the current are left alone.
    void UpdateFahrauftrag();
    double GetWegRelative() const { return mWeg; }
    // The placement a vehicle has at the distance along the line.
    CMvTransf GetTransfAtWeg(double weg) const;
    // The first vehicle among the children, or null.
    CMvFzg* GetFzgObject() const;
    CMvFzg* GetChildFzg() const { return GetFzgObject(); }
    // The distance along the line at which the vehicle stands at view time t (see above); the line's length
    // without path-time data.
    double WegAtTime(double t) const;
    // Places the vehicle at the view's time.
    void OnTimeChanged(CMvView* pView) override;

    // Strobe images: the vehicle's outline at other moments of the movie, drawn by the path line in the vehicle's
    // colour (dashed when the configuration's "StrobosDashed" is on) while the vehicle is shown. Their moments come
    // from the document's strobe settings: every interval, counted from the movie's start (the largest time), from
    // t = 0 or from its end; with "only up to t = 0" none below 0; with the configuration's "PhaseLimits" also at
    // every phase boundary of the vehicle's path-time data. Only moments within the vehicle's data count, and a
    // vehicle without path-time data has none. The images are worked out, not stored: BuildStrobos places them for
    // the current data (taking the vehicle's outline when it has none yet) and ForceTotalStrobosReBuild drops them
    // with the outline, so that the next BuildStrobos takes the vehicle's outline anew.
    struct Strobo
    {
        double time = 0.0;
        CMvTransf transf; // the vehicle's placement in the path line's coordinates
    };
    // The document's strobe switch is on and the path line has a vehicle.
    bool IsStrobosVisible() const;
    void BuildStrobos();
    void ForceTotalStrobosReBuild();
    const std::vector<Strobo>& GetStrobos() const { return mStrobos; }
    // At most this many images per vehicle (a tiny interval over a long movie would otherwise draw without end).
    static constexpr size_t kMaxStrobos = 2000;

    // The vehicle's sight lines as they stand at each strobe image (toward other vehicles where those are at that
    // moment), as line segments in the path line's coordinates. SetSLStrobosModified marks them out of date (the
    // sight lines changed); BuildSichtLinForStrobos works them out again when they are out of date. BuildStrobos
    // marks and builds them with the images.
    struct StroboLine
    {
        MvPoint start;
        MvPoint end;
        COLORREF color = 0;
    };
    void SetSLStrobosModified() { mSLStrobosModified = true; }
    bool IsSLStrobosModified() const { return mSLStrobosModified; }
    void BuildSichtLinForStrobos();
    const std::vector<StroboLine>& GetSichtLinStrobos() const { return mSLStrobos; }

    // Brake marks: where the vehicle brakes hard, each of its wheels leaves a mark along its track on the road.
    // The marks are shown while the vehicle is, when its data ask for its wheel marks to be shown (the option
    // "Darstellen der Radspuren" of its driving dynamics) and it has wheels (no pedestrians, animals or obstacles).
    // A braking phase is a phase of the path-time data that slows the vehicle by at least kBremsVerzoegerung as
    // the movie plays; lifting off or engine braking stays well below it and leaves no mark. Every wheel that the
    // vehicle's axles give it (two in a line for a two-wheeler, further axles when their distances are set) draws
    // its mark from its place in the wheel records, in its wheel's colour, one pixel wide or, with the
    // configuration's "BreiteSpuren", as wide as its tyre. A mark grows as the movie plays: only the part the
    // vehicle has passed at the view's time is drawn. The marks are worked out, not stored: BuildBremsSpuren lays
    // them for the current data and SetBremsSpurenColor takes the wheels' colours again.
    static constexpr double kBremsVerzoegerung = 3.0; // m/s^2
    struct BremsSpur
    {
        int rad = 0;                 // wheel record
        std::vector<MvPoint> punkte; // in the path line's coordinates, in playing order
        std::vector<double> zeiten;  // document time of each point (falling)
        COLORREF color = 0;
        double breiteCm = 0.0; // 0: one pixel
    };
    bool IsBremsSpurenVisible() const;
    void BuildBremsSpuren();
    void SetBremsSpurenColor();
    const std::vector<BremsSpur>& GetBremsSpuren() const { return mBremsSpuren; }
    // At most this many points over all marks of the vehicle.
    static constexpr size_t kMaxBremsSpurPunkte = 20000;

    // Resets the line's form after asking the user ("Form der Fahrlinie zurücksetzen"): the line becomes straight,
    // ending where it ended and reaching its end in the direction it had there, as long as before or, when the
    // vehicle's path-time data cover more, as long as they. The vehicle's end place and heading stay, so the
    // collision or rest position does not move. True when the user agreed and the line had a form to reset.
    bool ExecuteFormResetDlg();

    void SetFixOrt(int fix) { mFixOrt = fix; }
    int GetFixOrt() const { return mFixOrt; }
    // Older documents kept with a vehicle's path the index of the node where its phase marking starts, counted
    // from the path's first phase mark (a node of kind CPath::PHASE_MARK); -1 when the path has none. Converting
    // such a path marks that node with the phase before the vehicle's first reversal.
    void SetPhasenStartKnoten(int index) { mPhasenStartKnoten = index; }
    int GetPhasenStartKnoten() const { return mPhasenStartKnoten; }

    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    CMvView* mView = nullptr;
    CPath mPath;
    double mWeg = 0.0;
    int mFixOrt = 0;
    int mPhasenStartKnoten = -1;
    // The moments of the strobe images in document time, in playing order (largest first).
    std::vector<double> StroboTimes() const;
    // The vehicle's placement on the line at document time t (the vehicle's scale kept).
    CMvTransf PlacementAtTime(double t) const;
    void PaintStrobos(CMvDC& dc) const;
    std::vector<Strobo> mStrobos;
    CPath mStroboUmriss;
    std::vector<StroboLine> mSLStrobos;
    bool mSLStrobosModified = false;
    void PaintBremsSpuren(CMvDC& dc) const;
    std::vector<BremsSpur> mBremsSpuren;
};

// Makes sure that every node of the path line that carries a phase number (CPath::Node::phase) lies where that
// phase's boundary lies on the line: the end of the phase, at the distance along the line at which the vehicle
// stands there (as CFahrlinie::WegAtTime places it). With `phase` 0 to 47 only the nodes of that phase are placed,
// with -1 all. The path line has no use for a reference point; `pRef` is accepted as callers pass it and is not
// read. A node is moved onto the line as it stands, so a node already on the line keeps the line's form. Returns 1;
// 0 when the line has no path-time data to place by (nothing is moved then).
int Garantiere_Inversionen_Bei_PhasenGrenzen(CFahrlinie& line, const MvPoint* pRef, int phase);
