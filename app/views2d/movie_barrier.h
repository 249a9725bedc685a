// The barrier method's objects in a scene view: the barrier vehicle, the collision position, a person, a bicycle
// and the total and main splinter fields. The method's dialog shows each through the view's overlay operations,
// the user moves, turns and sizes it, and the dialog reads place, turn and size back.
//
// The objects belong to the view's object list; the slots here are borrowed. Places in scene centimetres, sizes in
// metres, turns in radians; a rectangle or a drawing is placed by its box's corner, the vehicle by its origin.
#pragma once

#include "platform/kesmv/mv_transf.h"
#include "platform/win32/win_types.h"

class CBaum;
class CMvDummyFzg;
class CMvObject;
class CMvRectangle;
class CMvView;
class CString;

// Mirrors an object's placement by fx and fy (0 leaves that axis): a drawing about the middle of its box, so that
// it stays where it stood, any other object about its origin.
void MirrorPlacement(CMvObject* pObj, double fx, double fy);

class CMovieBarrier
{
public:
    // The objects, by type 0 to 5.
    enum Typ : int
    {
        Fzg = 0,
        Kol = 1,
        Person = 2,
        Fahrrad = 3,
        GesSplitter = 4,
        HauptSplitter = 5,
    };

    explicit CMovieBarrier(CMvView& view) : m_View(view) {}

    // Shows an object: with `neu` a new one at the given place replaces the old; without, an object already there
    // shows again where the user left it (a missing one is built). The shown object is selected with its rotation
    // handle. The vehicle is vehicle fzg's outline; person and bicycle are drawings scaled into their box, tinted in
    // vehicle fzg's colour.
    void ShowFzgPos(long long fzg, MvPoint pos, double rot, bool neu);
    void ShowKolPos(MvPoint pos, double rot, double laenge, double breite, bool neu);
    void ShowGesSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu);
    void ShowHauptSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu);
    void ShowPersonenPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu);
    void ShowFahrradPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu);
    // Removes the object of that type from the view (an unknown type only redraws).
    void Hide(int type);
    // Place, turn and size of the object of that type as the user left it; false when there is none. The vehicle
    // leaves the size as it was.
    bool GetDaten(int type, MvPoint& pos, double& rot, MvPoint& groesse);
    // The object of that type, null when none.
    CMvObject* Object(int type) const;
    // The view tells of an object that leaves its list (the user deleted it): a slot that holds it is emptied, so
    // that the next show builds a new one.
    void ForgetRemoved(const CMvObject* pObj);

private:
    void Forget(int type);
    void Shown(CMvObject* pObj);
    bool Reuse(CMvObject* pObj, DWORD visibleBits);
    void Redraw();
    CMvRectangle* NewRect(const CString& name, COLORREF colour, int penStyle, int penWidth, MvPoint pos, double rot,
                          double laenge, double breite);
    // Shows one of the rectangles (collision position, splinter fields) in its slot, named and drawn as given.
    void ShowRect(int type, CMvRectangle*& slot, UINT nameId, COLORREF colour, int penStyle, int penWidth, MvPoint pos,
                  double rot, double laenge, double breite, bool neu);
    CBaum* NewBaum(int kind, const CString& name, const char* file, MvPoint pos, double rot, double laenge,
                   double breite, long long fzg);

    CMvView& m_View;
    CMvDummyFzg* m_pFzg = nullptr;
    CMvRectangle* m_pKol = nullptr;
    CBaum* m_pPerson = nullptr;
    CBaum* m_pFahrrad = nullptr;
    CMvRectangle* m_pGesSplitter = nullptr;
    CMvRectangle* m_pHauptSplitter = nullptr;
};
