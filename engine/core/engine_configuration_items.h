// The engine configuration's items with generated accessors, in interface order (kinds in
// config_item_macros.h). The links, the owned feature set, the version values, the entry list, the result actions
// and the default pixel format are written by hand in the classes.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/base/time.h"

// clang-format off
#define VESK_ENGINE_CONFIGURATION_ITEMS(ROW) \
    ROW(ITEM_PLAIN, EngineFileName, ::Vesk::String, "") \
    ROW(ITEM_PLAIN, LogFileName, ::Vesk::String, "") \
    ROW(ITEM_PLAIN, LogicThreadMode, ::Vesk::IEnums::RunLoopMode, ::Vesk::IEnums::RunLoopMode::DEFAULT) \
    ROW(ITEM, EngineTimeValue, ::Vesk::System::Time, ::Vesk::System::Time()) \
    ROW(ITEM, ProductName, ::Vesk::String, "VeskApp") \
    ROW(ITEM, EngineTextA, ::Vesk::String, "N/A") \
    ROW(ITEM, EngineInteger1, ::Vesk::SInt32, 0) \
    ROW(ITEM_IS, VideoApi, ::Vesk::IEnums::VideoApi, ::Vesk::IEnums::VideoApi::DEFAULT) \
    ROW(ITEM_IS, AudioApi, ::Vesk::IEnums::AudioApi, ::Vesk::IEnums::AudioApi::DEFAULT) \
    ROW(ITEM, VideoRendererClassName, ::Vesk::String, "") \
    ROW(ITEM, AudioRendererClassName, ::Vesk::String, "") \
    ROW(ITEM, PhysicsSimulatorClassName, ::Vesk::String, "") \
    ROW(ITEM, EngineTextB, ::Vesk::String, "") \
    ROW(ITEM, EngineInteger2, ::Vesk::SInt32, 0) \
    ROW(ITEM, EngineInteger3, ::Vesk::SInt32, 4) \
    ROW(ITEM, EngineInteger4, ::Vesk::SInt32, 0) \
    ROW(ITEM, ReleaseResourcesOnSuspend, ::Vesk::Bool, false) \
    ROW(ITEM, SuspendableResources, ::Vesk::IEnums::SuspendableResources, ::Vesk::IEnums::SuspendableResources::ALL) \
    ROW(PAIR, ViewLength, ::Vesk::Float, X, Y, 1.0f, 1.0f) \
    ROW(PAIR, PixelOffset, ::Vesk::Float, X, Y, 0.0f, 0.0f) \
    ROW(ITEM, MethodCallDrainTime, ::Vesk::Double, 0.015) \
    ROW(ITEM_IS_GETTER, AnyCallerThreadAllowed, true) \
    ROW(ITEM, VerticalSync, ::Vesk::Bool, true) \
    ROW(ITEM, GlPlatformFlag, ::Vesk::Bool, false) \
    ROW(ITEM, GraphicsGlobalFlag, ::Vesk::Bool, false) \
    ROW(ITEM, FrameBufferDefault, ::Vesk::UInt32, 1) \
    ROW(ITEM, MaxAnisotropy, ::Vesk::Float, 1.0f) \
    ROW(ITEM_IS, PrescaleFactor, ::Vesk::UInt32, 1) \
    ROW(RANGE, TickDuration, ::Vesk::Double, 0.0, 1.0) \
    ROW(RANGE, TickCount, ::Vesk::UInt32, 1, 1) \
    ROW(ITEM_PLAIN, EngineFlag1, ::Vesk::Bool, false) \
    ROW(ITEM_PLAIN, EngineFlag2, ::Vesk::Bool, false) \
    ROW(ITEM_PLAIN, EngineFlag3, ::Vesk::Bool, false) \
    ROW(ITEM, EngineInteger5, ::Vesk::SInt32, 3) \
    ROW(ITEM, DefaultRgbPixelFormat, ::Vesk::IEnums::RgbPixelFormat, ::Vesk::IEnums::RgbPixelFormat::DEFAULT) \
    ROW(ITEM, DefaultRgbaPixelFormat, ::Vesk::IEnums::RgbaPixelFormat, ::Vesk::IEnums::RgbaPixelFormat::DEFAULT) \
    ROW(ITEM, ResourceCollectionClassName, ::Vesk::String, "") \
    ROW(ITEM, PreferredPackageFormat, ::Vesk::SInt32, 0) \
    ROW(ITEM, DefaultResourceFileCategory, ::Vesk::IEnums::FileCategory, ::Vesk::IEnums::FileCategory::RESOURCE)
// clang-format on
