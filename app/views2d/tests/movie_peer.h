// Access of the tests to the movie view's object slots (the view befriends this class).
#pragma once

#include "app/views2d/movie_view.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"

#include <vector>

class MovieViewPeer
{
public:
    // Run-out collision objects.
    static CMvTangente* Tangente(CMovieView& v) { return v.m_pTangente; }
    static CMvVector* AuslVektor(CMovieView& v, int i) { return v.m_pAuslVektor[i]; }
    // Side s: 0 incoming, 1 outgoing momentum, 2 collision impulse.
    static CMvVector* ImpulsVektor(CMovieView& v, int s, int k) { return v.m_pImpulsVektor[s][k]; }
    // Side s: 0 speed before, 1 after.
    static CMvVector* GeschwVektor(CMovieView& v, int s, int k) { return v.m_pGeschwVektor[s][k]; }
    static CMvDummy* ImpulsAnker(CMovieView& v) { return v.m_pImpulsAnker; }
    static CMvDummy* GeschwAnker(CMovieView& v, int i) { return v.m_pGeschwAnker[i]; }
    static BYTE& ZeigeImpulse(CMovieView& v) { return v.m_bZeigeImpulse; }
    static int LetzterKolliSatz(CMovieView& v) { return v.m_nLetzterKolliSatz; }

    // Collision optimiser objects.
    static CMvDummyFzg* AnfPos(CMovieView& v, int i) { return v.m_pAnfPos[i]; }
    static CMvDummyFzg* EndPos(CMovieView& v, int i) { return v.m_pEndPos[i]; }
    static CMvTangente* AnfTangente(CMovieView& v) { return v.m_pAnfTangente; }
    static CMvPoly* Ueberlapp(CMovieView& v) { return v.m_pUeberlapp; }
    static CMvDummyFzg* LoesungAnfPos(CMovieView& v, int i) { return v.m_pLoesungAnfPos[i]; }
    static CMvDummyFzg* LoesungEndPos(CMovieView& v, int i) { return v.m_pLoesungEndPos[i]; }
    static CMvTangente* LoesungTangente(CMovieView& v) { return v.m_pLoesungTangente; }
    static const std::vector<CMvDummyFzg*>& SekKolFzg(CMovieView& v, int i) { return v.m_SekKolFzg[i]; }
    static const std::vector<CMvTangente*>& SekKolTangenten(CMovieView& v) { return v.m_SekKolTangenten; }
    static const std::vector<CMvDummyFzg*>& Strobos(CMovieView& v, int i) { return v.m_Strobos[i]; }
    static const std::vector<CMvPoly*>& Bremsspuren(CMovieView& v) { return v.m_Bremsspuren; }
    static CMvRectangle* Ellipse(CMovieView& v) { return v.m_pSchwerpunktEllipse; }
    static double& Kippwinkel(CMovieView& v, int n) { return v.m_dKippwinkel[n]; }
};
