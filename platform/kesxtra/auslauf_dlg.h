// The run-out of one vehicle in the collision library.
//
// As a dialog (one per vehicle, kept in the document data's m_pAuslaufDlg): the positions of the vehicle along its
// run-out in the movie, from its collision (t = 0) to the end of its data at the document's strobe interval, shown
// as a chain of vehicle positions (CMvChain) in the movie view it was opened for. The user inserts, deletes and
// places positions; the dialog opens the run-out collision analysis (CAuslaufKolliDlg) of the vehicle's collision.
// The chain stays in the movie's object list when the dialog closes; the movie view removes chains whose dialog is
// gone (CMvView::CheckSpvChains).
//
// As an importer (Import): after the collision view has transferred its calculated collisions and run-out
// (CKolliDat::GlobalUebertrag), Import writes a vehicle's motion from its first collision to its rest into the
// vehicle's path-time data, in front of the phases that lead to the collision.
//
// The path-time data count time toward the past (weg_zeit_dat.h): phase 0 is the vehicle's last moment. The
// run-out becomes, from there: a phase "after a collision" (kind 15) of constant deceleration from the speed after
// the vehicle's last collision down to its speed at the end (0 at rest) over the time between them; a collision
// phase (kind 14, no duration) at that collision; and so on back to the vehicle's first collision. The phases the
// data held before (of other kinds) follow unchanged, so the vehicle reaches its first collision as before; the
// display parameters' time and path offsets put that collision at time 0 and path 0 of the document again.
// Run-out phases of an earlier import (kinds 14 and 15) are replaced.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/kesmv/mv_chain.h"

#include <vector>

class CKesData;
class CKolliZustand;
class CMvView;

// The data of a run-out dialog: its vehicle, the switch that ties the positions to the movie (1: they are taken
// from the movie and shown in it as a chain) and the positions (scene centimetres and radians, in the coordinates of
// the movie view's background object) with the moments the vehicle passes them.
struct CSpVDat
{
    long long mFzg = -1;
    long long mSchalter = 0;
    std::vector<CMvChain::Position> mPositionen;
    std::vector<double> mZeiten; // s on the document's time axis, one per position
};

class CAuslaufDlg : public CMDIRechDialog
{
public:
    static constexpr int kKolliPhase = 14;
    static constexpr int kNachKolliPhase = 15;
    static constexpr UINT kMaske = 500;
    static constexpr UINT kIdPositionen = 5301; // the number of positions

    // False when vehicle v has no calculated collision in the transferred collision state (nothing changes).
    static bool Import(int v, CKesData& data, const CKolliZustand& zustand);

    CAuslaufDlg(CKesData* pData, CMvView* pMovieView, CWnd* pParent = nullptr);
    ~CAuslaufDlg() override;

    CSpVDat& GetSpvDat() { return mSpV; }
    // The chain that shows the positions in the movie view, or null (before the first calculation, without a movie
    // view, or without the movie switch).
    CMvChain* GetChain() const;
    void SetMovieView(CMvView* pMovieView);
    CMvView* GetMovieView() const { return mMovieView; }

    // The positions anew from the movie (see the header comment) and the chain after them. False without vehicle,
    // movie view or the vehicle's path line.
    bool __Rechnen();
    // Opens (or gives new data to) the run-out collision analysis of this vehicle and the first other vehicle that
    // is switched on. False when there is no such vehicle.
    bool __KollianalyseRW();
    // Position v takes the place where the vehicle stands in the movie now; with redraw the view is redrawn.
    bool ReadPosFromMovie(int v, bool redraw);

    // For the open run-out dialog of vehicle a on the data: a position after position b, halfway to the next one (a
    // copy of the last when b is the last); position b removed. False without such a dialog or position.
    static bool InsertPosition(int a, int b, CKesData* pData);
    static bool DeletePosition(int a, int b, CKesData* pData);
    // The last position (where the vehicle comes to rest) of the run-out dialog of the data's selected vehicle, else
    // of the first open one, is placed at the point (background coordinates). False without an open dialog.
    static bool Positionieren(MvPoint point, CKesData* pData);
    // The open run-out dialog of vehicle a on the data, or null.
    static CAuslaufDlg* Of(CKesData* pData, int a);

    void SetupWindow() override;
    void UpdateDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The chain follows the positions (made in the movie view when it is missing); so does chain 0 of the vehicle's
    // run-out chains in the document.
    void ChainAktualisieren();
    // Chain 0 of the vehicle's run-out chains from the positions: position 0 the last (where the vehicle rests), then
    // the others from the collision on, as many as the chain holds.
    void SpurdatenSchreiben();

    CSpVDat mSpV;
    CMvView* mMovieView;
    CMvChain* mChain = nullptr;
};
