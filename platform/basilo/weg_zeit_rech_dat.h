// The calculated form of a vehicle's path-time data, as the calculation masks fill it: 49 columns, each a phase
// kind (0: empty column), its time, path and speed at the column's point and the acceleration up to the next one.
// Column times lie on the time axis of the path-time data (weg_zeit_dat.h): they grow with the column index, toward
// the past.
#pragma once

#include "platform/mfc/archive.h"
#include "platform/win32/windows.h"

class CKesData;

class CWegZeitRechDat
{
public:
    static constexpr int kSpalten = 49;

    CWegZeitRechDat();

    // Empties column k, or every column when k is -1.
    void Loeschen(int k = -1);
    // Inserts an empty column at k; the columns from k on move one up and the last one is dropped.
    void Einfuegen(int k);
    // Moves the filled columns together toward column 0, keeping their order.
    void EntferneLeereZwischenSpalten();
    // Non-zero when column k holds a phase; k = -1 asks whether any column does.
    int DatenVorhanden(int k) const;
    // Stores this copy as vehicle n's calculated data. A window marks the document modified and is left out of the
    // broadcast of UM_WZDAT_CHANGED; without a window the broadcast goes out only when `flag` is non-zero.
    void Uebertragen(CKesData& data, int n, HWND wnd, int flag) const;

    void Serialize(CArchive& ar);
    bool operator==(const CWegZeitRechDat&) const = default;

    template <class Visitor> void VisitMembers(Visitor&& visit)
    {
        visit(m_nArt, 1);
        visit(mZeit, 1);
        visit(mWeg, 1);
        visit(mV, 1);
        visit(mA, 1);
        visit(mFall, 1);
    }

    int m_nArt[kSpalten];   // phase kind; 0 = empty
    double mZeit[kSpalten]; // s
    double mWeg[kSpalten];  // m
    double mV[kSpalten];    // km/h
    double mA[kSpalten];    // m/s^2
    int mFall = 0;          // which quantities the calculation started from

    static constexpr int kVersion = 1;

private:
    void CopyColumn(int from, int to);
    void ClearColumn(int k);
};
