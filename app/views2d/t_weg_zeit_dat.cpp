#include "app/views2d/t_weg_zeit_dat.h"

TWegZeitDat::TWegZeitDat()
{
    std::memset(mPhase, 0, sizeof mPhase);
    std::memset(mArt, 0, sizeof mArt);
    std::memset(mBloecke, 0, sizeof mBloecke);
    std::memset(mWegPunkt, 0, sizeof mWegPunkt);
    std::memset(mZeitPunkt, 0, sizeof mZeitPunkt);
}

GutByteStream& TWegZeitDat::Read(GutByteStream& in)
{
    int unused = 0;
    in.ReadInt16(mVersion);
    in.ReadInt16(unused);
    in.ReadInt16(mKopfA);
    in.ReadInt16(mKopfB);
    for (int a = 0; a < 8; ++a)
    {
        in.Read(mPhase[a], sizeof mPhase[a]);
    }
    for (int& art : mArt)
    {
        in.ReadInt16(art);
    }
    in.Read(mPhase[8], sizeof mPhase[8]);
    in.Read(&mWertE, sizeof mWertE);
    in.Read(mPhase[9], sizeof mPhase[9]);
    in.Read(mPhase[10], sizeof mPhase[10]);
    in.Read(mPhase[11], sizeof mPhase[11]);
    in.Read(&mWertF, sizeof mWertF);
    in.Read(mPhase[12], sizeof mPhase[12]);
    in.Read(&mWertG, sizeof mWertG);
    in.ReadInt16(mKopfC);
    if (mVersion >= 2)
    {
        in.ReadInt16(mKopfD);
    }
    if (mVersion >= 3)
    {
        in.Read(mPhase[13], sizeof mPhase[13]);
    }
    if (mVersion >= 4)
    {
        for (auto& block : mBloecke)
        {
            in.Read(block, sizeof block);
        }
    }
    return in;
}
