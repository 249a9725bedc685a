// The app configuration's items with generated accessors, in interface order (kinds in config_item_macros.h).
// The links, the registered application, the orientation sets, the aspect ratio and the fixed frames are written
// by hand in the classes.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

// clang-format off
#define VESK_APP_CONFIGURATION_ITEMS(ROW) \
    ROW(ITEM, WindowTitle, ::Vesk::String, "Vesk Engine") \
    ROW(ITEM_IS, Language, ::Vesk::IEnums::Language, ::Vesk::IEnums::Language::ENGLISH) \
    ROW(ITEM, CurrencySymbol, ::Vesk::String, "$") \
    ROW(ITEM, CurrencyCode, ::Vesk::String, "USD") \
    ROW(ITEM, DecimalSeparator, ::Vesk::String, ".") \
    ROW(ITEM, GroupingSeparator, ::Vesk::String, ",") \
    ROW(ITEM, AppRunState, ::Vesk::IEnums::AppRunState, ::Vesk::IEnums::AppRunState::DEFAULT) \
    ROW(ITEM, AppFlag1, ::Vesk::Bool, false) \
    ROW(ITEM, EvictVideoObjects, ::Vesk::Bool, false) \
    ROW(ITEM, AppFlag2, ::Vesk::Bool, true) \
    ROW(ITEM, AppFlag3, ::Vesk::Bool, false) \
    ROW(ITEM, AppInteger1, ::Vesk::UInt32, 60) \
    ROW(ITEM, AppFlag4, ::Vesk::Bool, false) \
    ROW(ITEM, AppInteger2, ::Vesk::UInt32, 60) \
    ROW(ITEM, AppFlag5, ::Vesk::Bool, false) \
    ROW(ITEM, AppReal1, ::Vesk::Float, 0.0f) \
    ROW(ITEM, AppReal2, ::Vesk::Float, 0.0f) \
    ROW(ITEM, AppText1, ::Vesk::String, "") \
    ROW(ITEM, AppFlag6, ::Vesk::Bool, false) \
    ROW(ITEM, AppFlag7, ::Vesk::Bool, true) \
    ROW(ITEM, AppFlag8, ::Vesk::Bool, false) \
    ROW(ITEM, AppReal3, ::Vesk::Float, 0.3f) \
    ROW(ITEM, AppFlag9, ::Vesk::Bool, false) \
    ROW(ITEM, AppInteger3, ::Vesk::UInt32, 0) \
    ROW(ITEM_CUSTOM, ScreenOrientation, ::Vesk::IEnums::ScreenOrientation, ::Vesk::IEnums::ScreenOrientation::DEFAULT) \
    ROW(ITEM_CUSTOM, OrientationRotation, ::Vesk::IEnums::Orientation, ::Vesk::IEnums::Orientation::DEFAULT) \
    ROW(ITEM_DERIVED, DerivedScreenOrientation, ::Vesk::IEnums::ScreenOrientation, \
      ::Vesk::IEnums::ScreenOrientation::PORTRAIT_1) \
    ROW(PAIR_CUSTOM, DisplaySize, ::Vesk::UInt32, X, Y, 960, 600) \
    ROW(QUAD, AppIntegerQuad, ::Vesk::UInt32, A, B, C, D, 0, 0, 0, 0) \
    ROW(PAIR_DERIVED, OrientedDisplaySize, ::Vesk::UInt32, X, Y, 960, 600) \
    ROW(ITEM, AppFlag10, ::Vesk::Bool, false) \
    ROW(ITEM, AppFlag11, ::Vesk::Bool, false) \
    ROW(ITEM, AppFlag12, ::Vesk::Bool, false) \
    ROW(ITEM, UnclampedMousePosition, ::Vesk::Bool, false) \
    ROW(ITEM, AppFlag14, ::Vesk::Bool, false) \
    ROW(ITEM, MaxFrameTime, ::Vesk::Double, 1.0) \
    ROW(ITEM, TimeScale, ::Vesk::Double, 1.0) \
    ROW(ITEM, SmoothingFactor, ::Vesk::Double, 0.1) \
    ROW(ITEM, AppInteger4, ::Vesk::UInt32, 0xFFFFFFFFu) \
    ROW(ITEM, AppFlag15, ::Vesk::Bool, true) \
    ROW(ITEM, AppFlag16, ::Vesk::Bool, true) \
    ROW(ITEM, AppInteger5, ::Vesk::UInt32, 15) \
    ROW(ITEM, AppFlag17, ::Vesk::Bool, false) \
    ROW(ITEM, AppFlag18, ::Vesk::Bool, false) \
    ROW(ITEM, SystemDebugLayerShown, ::Vesk::Bool, true) \
    ROW(ITEM, SystemDebugLayerScale, ::Vesk::Float, 1.0f) \
    ROW(ITEM, StatisticsFlags, ::Vesk::UInt32, 0x7330F377u) \
    ROW(ITEM, UserDebugLayerShown, ::Vesk::Bool, true) \
    ROW(ITEM, UserDebugLayerScale, ::Vesk::Float, 1.0f) \
    ROW(ITEM, MouseDebugLayerShown, ::Vesk::Bool, false) \
    ROW(ITEM, MouseDebugLayerScale, ::Vesk::Float, 1.0f) \
    ROW(ITEM_PLAIN, SignatureFlags, ::Vesk::UInt32, 824) \
    ROW(ITEM_PLAIN, DebugLevel, ::Vesk::UInt32, 1) \
    ROW(ITEM_PLAIN, TrackerResultLevel, ::Vesk::UInt32, 1)
// clang-format on
