// The limits of a scroll position, shared by the windows' own scroll bars (CWnd) and the scroll-bar control: with a
// page of n lines the range ends n - 1 lines early, and the position stays between the range's start and that end.
#pragma once

inline int ScrollLimit(int rangeMin, int rangeMax, int page)
{
    const int limit = rangeMax - (page > 0 ? page - 1 : 0);
    return limit < rangeMin ? rangeMin : limit;
}

inline int ClampScrollPos(int pos, int rangeMin, int rangeMax, int page)
{
    const int limit = ScrollLimit(rangeMin, rangeMax, page);
    return pos < rangeMin ? rangeMin : (pos > limit ? limit : pos);
}
