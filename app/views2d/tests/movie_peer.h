// Access of the tests to the movie view's object slots (the view befriends this class).
#pragma once

#include "app/views2d/movie_view.h"

#include <vector>

class MovieViewPeer
{
public:
    // Run-out collision objects.
    static CMvObject*& Tangente(CMovieView& v) { return v.m_pTangente; }
    static CMvObject*& AuslVektor(CMovieView& v, int i) { return v.m_pAuslVektor[i]; }
    static CMvObject*& ImpulsVektor(CMovieView& v, int i) { return v.m_pImpulsVektor[i]; }
    static CMvObject*& GeschwVektor(CMovieView& v, int i) { return v.m_pGeschwVektor[i]; }
    static CMvObject*& ImpulsAnker(CMovieView& v) { return v.m_pImpulsAnker; }
    static CMvObject*& GeschwAnker(CMovieView& v, int i) { return v.m_pGeschwAnker[i]; }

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
};
