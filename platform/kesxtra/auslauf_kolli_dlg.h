// The run-out collision analysis: the collision of two vehicles worked out from their motion in the movie. The
// dialog keeps collision data of its own (on the document data and the movie view it was opened for). While it is
// open the movie view shows the collision tangent at the current collision's impact point and, once the collision
// is calculated and the vectors are wanted, the momentum and speed vectors there (CMvView::Set_AuslKolliTangente).
// Moving or turning the tangent in the movie writes the impact point and tangent back into the data and, with
// "calculate from the movie" on, takes the speeds before the collision from the path-time data at t = 0 and
// calculates again.
//
// The places of the two vehicles at the collision are their simulation start values (CKesData::mSimuBasis), as in
// the collision view's calculation. Each calculated collision goes into the document's second collision state (the
// collision worked back from the run-outs), in place of the same pair's earlier one, numbered as the forward run
// numbers that pair (1 when it has none); the report and the data blocks choose between the two states.
//
// At most one dialog is open: SpurKolliDlg points to it while its window lives. Closing it takes the tangent out of
// the movie view; a movie view that goes first calls ForgetMovieView.
#pragma once

#include "platform/basilo/mdi_dialog.h"

#include <memory>

class CDialog;
class CKolliDat;
class CMvView;

class CAuslaufKolliDlg : public CMDIRechDialog
{
public:
    static constexpr UINT kMaske = 501;
    static constexpr UINT kIdAusMovie = 5201; // check box: calculate from the movie
    static constexpr UINT kIdVektoren = 5202; // check box: show the vectors
    static constexpr UINT kIdRechnen = 5203;  // button: calculate
    static constexpr UINT kIdErgebnis = 5204; // the result text

    static CAuslaufKolliDlg* SpurKolliDlg;

    // Opens the dialog modeless under the main window for the collision of vehicles a and b in the movie view (or
    // gives the open one that pair when it works on the same data and view), calculates and shows the tangent.
    // Null for an invalid pair or when the window cannot be made.
    static CAuslaufKolliDlg* Open(CKesData* pData, CMvView* pMovieView, int a, int b);

    CAuslaufKolliDlg(CKesData* pData, CMvView* pMovieView, CWnd* pParent = nullptr);
    ~CAuslaufKolliDlg() override;

    CKolliDat* GetKolliDat() const { return mKolli.get(); }
    CMvView* GetMovieView() const { return mMovieView; }
    // The movie view is going: the dialog no longer touches it.
    void ForgetMovieView();

    // The dialog's two switches.
    bool GetAusMovie() const { return mAusMovie; }
    void SetAusMovie(bool on);
    bool GetZeigeVektoren() const { return mZeigeVektoren; }
    void SetZeigeVektoren(bool on);

    // True when the current collision is calculated and no input changed since.
    bool LastCalcCheck() const;
    // Both participants' levers (impact point from the centre of gravity, vehicle coordinates) from the current
    // impact point; the collision then waits for a new calculation.
    void HebelSetzen();
    // The speeds before the collision from the vehicles' path-time data at t = 0.
    void _GetKolliDatFromMovie();
    // Calculates the current collision. With nMovie > 0 the movie view's tangent and vectors follow, with
    // nDialog > 0 the dialog's texts. True when the collision was calculated.
    bool _Rechnen(int nMovie, int nDialog);
    // The tangent of the current collision into the movie view, shown or taken out.
    void TangenteInsMovie(bool zeigen);

    // The parameter dialog of the analysis while it is open (none is built here: it stays null unless a caller
    // sets it); the movie view cancels it when it goes.
    CDialog* AuslaufKolliParameterDlg = nullptr;

    void SetupWindow() override;
    void UpdateDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void PostNcDestroy() override;

private:
    // The calculated current collision into the document's second collision state.
    void UebertrageInZustand();

private:
    CString ErgebnisText() const;
    void Release();

    std::unique_ptr<CKolliDat> mKolli;
    CMvView* mMovieView;
    bool mAusMovie = true;
    bool mZeigeVektoren = true;
};
