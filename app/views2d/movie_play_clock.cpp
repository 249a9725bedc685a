// The movie's play clock and the decisions of one pass of the play loop.
#include "app/views2d/movie_play_clock.h"

double CMoviePlayClock::NextTime(double shown, DWORD now, double secondsPerTick)
{
    m_dwLastTick = now;
    const DWORD passed = now - m_dwPlayTick;
    m_dwPlayTick = now;
    return shown - static_cast<double>(passed) * secondsPerTick;
}

MoviePlayStep CMoviePlayClock::Advance(double shown, DWORD now, const MoviePlayRules& rules)
{
    MoviePlayStep step;
    step.t = NextTime(shown, now, rules.secondsPerTick);
    if (step.t < rules.end)
    {
        if (!rules.autoRepeat)
        {
            step.t = rules.end;
            step.atEnd = true;
            return step;
        }
        step.t = rules.start;
        step.repeated = true;
    }
    if (rules.stopAtZero)
    {
        if (step.t > 0)
        {
            m_bNullStop = false;
        }
        else if (!m_bNullStop)
        {
            step.stop = true;
            m_bNullStop = true;
        }
    }
    step.show = step.t < m_dLastTime;
    m_dLastTime = step.t;
    return step;
}
