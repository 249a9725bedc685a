// The run-out chains of one vehicle (its tracking data): up to 16 chains of up to 20 positions each. Position 0 of a
// chain is where the vehicle came to rest; positions 1 on are the places it passed on its way there, from the
// collision on. The run-out dialog of the vehicle writes chain 0; the collision export empties them all.
#pragma once

class CSpV
{
public:
    static constexpr int kKetten = 16;
    static constexpr int kPositionen = 20;

    struct Position
    {
        int mDaten = 0;                     // the position holds data
        double mGeschwStufe = 0.0;          // km/h, speed here minus speed at the next place toward rest
        double mX = 0.0;                    // m
        double mY = 0.0;                    // m
        double mGierWinkel = 0.0;           // degrees
        double mVerzoegerung = 0.0;         // m/s^2, deceleration here
        double mTeilbremsFaktor = 0.0;      // partial braking factor in force here
        double mAbstand = 0.0;              // m, path to the next place toward rest
        double mZeit = 0.0;                 // s after the collision
        double mKurs = 0.0;                 // degrees, direction of motion
        double mGeschw = 0.0;               // km/h
        double mWinkelGeschw = 0.0;         // degrees per second
        double mSchwimmWinkel = 0.0;        // degrees, direction of motion minus heading
        double mMittlereVerzoegerung = 0.0; // m/s^2, mean deceleration up to the next place toward rest
    };

    // Non-zero when `position` of `chain` holds data; indices out of range hold none.
    int DatenVorhanden(int position, int chain) const;
    // True when some position of `chain` holds data.
    bool KetteVorhanden(int chain) const;
    // Empties every chain.
    void ResetData();
    // Position `position` of `chain`; both indices must be in range.
    Position& At(int position, int chain);
    const Position& At(int position, int chain) const;

private:
    Position mKetten[kKetten][kPositionen];
};
