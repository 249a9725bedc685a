// The platform configuration's items, in interface order (kinds in config_item_macros.h). The list of platform
// texts and the pixel conversions are written by hand in the classes.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

// clang-format off
#define VESK_PLATFORM_CONFIGURATION_ITEMS(ROW) \
    ROW(P_CUSTOM, CompactText1, ::Vesk::String, "") \
    ROW(P_CUSTOM, CompactText2, ::Vesk::String, "") \
    ROW(P_ITEM, PlatformText1, ::Vesk::String, "??") \
    ROW(P_ITEM, PlatformText2, ::Vesk::String, "N/A") \
    ROW(P_ITEM, PlatformText3, ::Vesk::String, "N/A") \
    ROW(P_ITEM, PlatformText4, ::Vesk::String, "N/A") \
    ROW(P_ITEM, PlatformText5, ::Vesk::String, "N/A") \
    ROW(P_ITEM, PlatformText6, ::Vesk::String, "N/A") \
    ROW(P_FAMILY, TargetClass, ::Vesk::IEnums::TargetClass, 0) \
    ROW(P_FAMILY, TargetDevice, ::Vesk::IEnums::TargetDevice, 0) \
    ROW(P_FAMILY, TargetHost, ::Vesk::IEnums::TargetHost, 0) \
    ROW(P_FAMILY, OperatingSystem, ::Vesk::IEnums::OperatingSystem, 0) \
    ROW(P_FAMILY, Gpu, ::Vesk::IEnums::Gpu, 0) \
    ROW(P_QUAD, IntegerQuad, ::Vesk::UInt32, A, B, C, D, 8, 8, 8, 8) \
    ROW(P_ITEM, IntegerE, ::Vesk::UInt32, 24) \
    ROW(P_ITEM, IntegerF, ::Vesk::UInt32, 8) \
    ROW(P_PAIR, FloatPair, ::Vesk::Float, X, Y, 444.5f, 444.5f) \
    ROW(P_PAIR, PixelSize, ::Vesk::Float, X, Y, 25.4 / 96.0, 25.4 / 96.0) \
    ROW(P_PAIR, PixelSizeScale, ::Vesk::Float, X, Y, 1.0f, 1.0f) \
    ROW(P_ITEM, PlatformText7, ::Vesk::String, "N/A") \
    ROW(P_IS_GETTER, MultiThreadingAvailable, true)
// clang-format on
