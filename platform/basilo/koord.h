// The time coordinate of a document: its current time, the movie's start time (the largest time of the data) and
// end time (the smallest), and each vehicle's path position at the current time. The values live in the document
// data (m_dAktZeit, mStartZeit, mEndZeit, m_dAktWeg); this object computes and announces them.
#pragma once

#include "platform/win32/windows.h"

class CKesData;

class CKoord
{
public:
    explicit CKoord(CKesData& data) : mData(data) {}

    double GetTime() const;
    double GetStartTime() const;
    double GetEndTime() const;
    double GetWeg(int n) const;

    // Start and end time from the path-time data of the vehicles that are switched on, each shifted by its time
    // offset; the range always contains t = 0 (the instant the data refer to).
    void FillTimeBounds();
    // Makes `t` the current time and recomputes every vehicle's path position; for a vehicle n (0 to 15) the given
    // path `s` is taken as its position. Then UM_TIME_CHANGED goes to every registered window but the sender.
    void FillData(int n, double s, double t, HWND hSender);
    template <class W> void FillData(int n, double s, double t, W* pSender)
    {
        FillData(n, s, t, pSender ? pSender->GetSafeHwnd() : HWND(nullptr));
    }

private:
    CKesData& mData;
};
