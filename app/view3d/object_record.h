// The stored image of one scene object's parameters, as the document file carries it. Only the 3D scene object's
// reader and writer use these records; the live objects are C3D_Object.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/afx_types.h"

#include <array>

struct ObjectRecord
{
    static constexpr int kRecords = 200;

    int ParentIndex = 0;  // derived when reading
    int OwnerVehicle = 0; // derived when reading
    int Kind = 0;
    int Ambient = 0;
    int Brightness = 0;
    int Visible = 0;
    std::array<double, 3> Pos{}; // centimetres
    double SizeX = 0;
    double NativeSizeX = 0;
    double SizeY = 0;
    double NativeSizeY = 0;
    double SizeZ = 0;
    double NativeSizeZ = 0;
    std::array<double, 3> Scale{};
    double Roll = 0;
    double Pitch = 0;
    double Yaw = 0;
    double LightParam1 = 0;
    double LightParam2 = 0;
    double LightParam3 = 0;
    double LightParam4 = 0;
    double LightParam5 = 0;
    double LightParam6 = 0;
    double LightParam7 = 0;
    double LightParam8 = 0;
    double LightParam9 = 0;
    double LightParam10 = 0;
    double LightParam11 = 0;
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int Value4 = 0;
    int Value5 = 0;
    int Colour = 0;
    int Colour2 = 0;
    int Tag = 0;
    CString ModelFile;
    CString Name;
    CString TextureFile;
    std::array<int, kRecords> ChildFlags{};
    int LastChild = 0; // derived when reading
    BYTE Detail = 0;
};
