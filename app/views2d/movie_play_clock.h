// The play clock of the movie: during playback the movie time runs down from the time shown at a configured rate
// of movie seconds per millisecond of the tick count, from the movie's start time (the largest) toward its end
// time. The clock needs no view and no window: the movie view owns one, and the movie frame's play loop advances
// it to the tick count of each pass and does what the pass asks (show the time, stop, end).
#pragma once

#include "platform/win32/win_types.h"

// The settings a play pass follows.
struct MoviePlayRules
{
    double start = 0.0;            // the movie's start time (where a repeat begins again)
    double end = 0.0;              // the movie's end time
    bool autoRepeat = false;       // past the end the movie begins again at its start
    bool stopAtZero = false;       // playback stops once when the time reaches 0 from above
    double secondsPerTick = 0.001; // movie seconds per millisecond of the tick count
};

// What one pass of the play loop does.
struct MoviePlayStep
{
    double t = 0.0;        // the movie time of the pass
    bool atEnd = false;    // the end was passed without repeat: show the end time, stop playback, leave the loop
    bool repeated = false; // the end was passed with repeat: t is the start time, shown at once
    bool stop = false;     // stop playback (the time reached 0 with stop-at-zero on)
    bool show = false;     // show t (it lies below the time of the previous pass)
};

class CMoviePlayClock
{
public:
    // The clock counts from the tick count `now` (the movie was positioned by hand, or play began).
    DWORD Restart(DWORD now)
    {
        m_dwPlayTick = now;
        return now;
    }
    // The movie time at tick `now`: `shown` minus the milliseconds since the previous reading (an unsigned 32-bit
    // difference, so that a wrap of the tick count still gives the time passed) times secondsPerTick. The clock
    // then counts from `now`.
    double NextTime(double shown, DWORD now, double secondsPerTick);
    // One pass of the play loop at tick `now` with the time shown: the pass's time and what the loop does with it.
    MoviePlayStep Advance(double shown, DWORD now, const MoviePlayRules& rules);

    DWORD GetPlayTick() const { return m_dwPlayTick; }
    DWORD GetLastTick() const { return m_dwLastTick; }

private:
    DWORD m_dwPlayTick = 0;
    DWORD m_dwLastTick = 0;
    // The time of the previous pass; playback stopped at 0 and has not been above 0 since.
    double m_dLastTime = 0.0;
    bool m_bNullStop = false;
};
