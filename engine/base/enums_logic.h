// Logic, animation, audio, debug and input enums of the engine (19 types). Each list is the enum's table: rows in
// table order, then its default row (see enum_row.h for the notation).
#pragma once

#include "engine/base/enum_row.h"

// clang-format off
#define VESK_ENUM_AluOperation(n, v, d) \
    n(COPY) n(REPLACE) n(ADD) n(SUBTRACT) n(SUBTRACT_REVERSE) n(MULTIPLY) n(DIVIDE) n(DIVIDE_REVERSE) n(MAP) \
    n(MAP_CLAMPED) n(LESS) n(LESS_OR_EQUAL) n(GREATER) n(GREATER_OR_EQUAL) n(EQUAL) n(NOT_EQUAL) n(NEGATE) \
    n(INVERT) n(AND) n(OR) n(XOR) d(21)
#define VESK_ENUM_AnimationKey(n, v, d) \
    v(NONE, 0) v(ACTIVE, 1) v(VISIBLE, 2) v(INDEX, 4) v(DEPTH_ORDER, 8) v(ALPHA, 16) v(VOLUME, 32) v(TIME, 64) \
    v(AMBIENT_COLOR, 128) v(DIFFUSE_COLOR, 256) v(SPECULAR_COLOR, 512) v(EMISSIVE_COLOR, 1024) \
    v(POSITION, 2048) v(ROTATION, 4096) v(SCALE, 8192) v(BLEND_FACTOR, 16384) v(POSITION_X, 32768) \
    v(POSITION_Y, 0x10000) v(POSITION_Z, 0x20000) v(ROTATION_X, 0x40000) v(ROTATION_Y, 0x80000) \
    v(ROTATION_Z, 0x100000) v(SCALE_X, 0x200000) v(SCALE_Y, 0x400000) v(SCALE_Z, 0x800000) v(ALL, 0xFFFFFFFF) \
    d(0)
#define VESK_ENUM_AnimationState(n, v, d) n(STOPPED) n(PAUSED) n(RUNNING_FORWARD) n(RUNNING_BACKWARD) d(4)
#define VESK_ENUM_BlendDirection(n, v, d) n(UNDEFINED) n(ARBITRARY) n(SHORTEST) n(LONGEST) d(4)
#define VESK_ENUM_BlendReference(n, v, d) \
    n(UNDEFINED) n(NONE) n(IDENTITY) n(SUM) n(FIRST_WEIGHTED) n(FIRST_UNWEIGHTED) d(6)
// The Hermite curves share the values 6 to 9 with the smoothstep curves, which come first.
#define VESK_ENUM_Interpolation(n, v, d) \
    v(CONSTANT, 0) n(LINEAR) n(EASE_IN) n(EASE_OUT) n(EASE_IN_OUT) n(EASE_OUT_IN) n(SMOOTHSTEP_IN) \
    n(SMOOTHSTEP_OUT) n(SMOOTHSTEP_IN_OUT) n(SMOOTHSTEP_OUT_IN) n(SMOOTHERSTEP_IN) n(SMOOTHERSTEP_OUT) \
    n(SMOOTHERSTEP_IN_OUT) n(SMOOTHERSTEP_OUT_IN) n(EASE_QUART_IN) n(EASE_QUART_OUT) n(EASE_QUART_IN_OUT) \
    n(EASE_QUART_OUT_IN) n(EASE_EXPONENTIAL_IN) n(EASE_EXPONENTIAL_OUT) n(EASE_EXPONENTIAL_IN_OUT) \
    n(EASE_EXPONENTIAL_OUT_IN) n(EASE_CIRCULAR_IN) n(EASE_CIRCULAR_OUT) n(EASE_CIRCULAR_IN_OUT) \
    n(EASE_CIRCULAR_OUT_IN) n(EASE_BACK_IN) n(EASE_BACK_OUT) n(EASE_BACK_IN_OUT) n(EASE_BACK_OUT_IN) \
    n(EASE_ELASTIC_IN) n(EASE_ELASTIC_OUT) n(EASE_ELASTIC_IN_OUT) n(EASE_ELASTIC_OUT_IN) n(EASE_BOUNCE_IN) \
    n(EASE_BOUNCE_OUT) n(EASE_BOUNCE_IN_OUT) n(EASE_BOUNCE_OUT_IN) n(CUBIC_BEZIER) \
    v(HERMITE_EASE_IN, 6) n(HERMITE_EASE_OUT) n(HERMITE_EASE_IN_OUT) n(HERMITE_EASE_OUT_IN) d(39)
#define VESK_ENUM_TriggerCondition(n, v, d) \
    v(NONE, 0) v(CLIP_FINISHED, 1) v(LOOP_FINISHED, 2) v(VARIABLE, 4) v(ALL, 0xFFFFFFFF) d(0)
#define VESK_ENUM_Waveform(n, v, d) n(NONE) n(CONSTANT) n(SINE) n(TRIANGLE) n(SAWTOOTH) n(RECTANGLE) n(NOISE) d(7)

#define VESK_ENUM_AudioStreamFormat(n, v, d) n(DEFAULT) n(RAW) n(VORBIS) d(3)
#define VESK_ENUM_DistanceModel(n, v, d) \
    n(INVERSE) n(INVERSE_CLAMPED) n(LINEAR) n(LINEAR_CLAMPED) n(EXPONENT) n(EXPONENT_CLAMPED) d(6)
#define VESK_ENUM_SampleFormat(n, v, d) n(DEFAULT) n(MONO_8_BIT) n(MONO_16_BIT) n(STEREO_8_BIT) n(STEREO_16_BIT) d(5)

// DEFAULT (824) is an ordinary row; the enum's own default is 0.
#define VESK_ENUM_DebugOutputFunctionItem(n, v, d) \
    v(NONE, 0) v(TYPE, 1) v(RETURN_VALUE, 2) v(CALLING_CONVENTION, 4) v(NAMESPACE, 8) v(CLASS, 16) \
    v(FUNCTION, 32) v(PARAMETERS, 64) v(MODIFIER, 128) v(LINE, 256) v(USER, 512) v(ALL, 1023) v(DEFAULT, 824) d(0)
#define VESK_ENUM_StatisticItem(n, v, d) \
    v(NONE, 0) v(FRAMES_PER_SECOND, 1) v(TICKS_PER_FRAME, 2) v(TOTAL_TIME, 4) v(GENERAL, 7) \
    v(GRAPH_LOGIC_TRAVERSAL_TIME, 16) v(GRAPH_INPUT_TRAVERSAL_TIME, 32) v(GRAPH_OUTPUT_TRAVERSAL_TIME, 64) \
    v(GRAPH_TRAVERSAL_TIME, 112) v(LOGIC_TICK_PROCESSING_TIME, 256) v(LOGIC_FRAME_PROCESSING_TIME, 512) \
    v(LOGIC_PROCESSING_TIME, 768) v(GRAPH_INIT_TRAVERSAL_OBJECTS, 4096) v(GRAPH_LOGIC_TRAVERSAL_OBJECTS, 8192) \
    v(GRAPH_INPUT_TRAVERSAL_OBJECTS, 16384) v(GRAPH_OUTPUT_TRAVERSAL_OBJECTS, 32768) \
    v(GRAPH_TRAVERSAL_OBJECTS, 61440) v(PHYSICS_PROCESSING_TIME, 0x100000) v(VIDEO_PROCESSING_TIME, 0x200000) \
    v(SYSTEM_PROCESSING_TIME, 0x300000) v(VIDEO_PROCESSING_OBJECTS, 0x1000000) \
    v(AUDIO_PROCESSING_OBJECTS, 0x2000000) v(SYSTEM_PROCESSING_OBJECTS, 0x3000000) \
    v(RESOURCE_BYTES_ALLOCATED, 0x10000000) v(VIDEO_BYTES_ALLOCATED, 0x20000000) \
    v(AUDIO_BYTES_ALLOCATED, 0x40000000) v(SYSTEM_BYTES_ALLOCATED, 0x70000000) v(ALL, 0x7330F377) d(0)

#define VESK_ENUM_ButtonState(n, v, d) n(UP) n(DOWN) n(HOVER) n(DISABLED) n(UNDEFINED) d(5)
#define VESK_ENUM_GameControllerButton(n, v, d) \
    n(DPAD_LEFT) n(DPAD_RIGHT) n(DPAD_UP) n(DPAD_DOWN) n(A) n(B) n(C) n(D) n(X) n(Y) n(Z) n(SELECT) n(HOME) \
    n(START) n(L1) n(R1) n(L2) n(R2) n(LEFT_STICK) n(RIGHT_STICK) n(AUXILIARY_0) n(AUXILIARY_1) n(AUXILIARY_2) \
    n(AUXILIARY_3) n(AUXILIARY_4) n(AUXILIARY_5) n(AUXILIARY_6) n(AUXILIARY_7) n(AUXILIARY_8) n(AUXILIARY_9) \
    n(AUXILIARY_10) n(AUXILIARY_11) d(32)
#define VESK_ENUM_GameControllerControl(n, v, d) \
    n(DPAD) n(LEFT_STICK) n(RIGHT_STICK) n(SHOULDER_L1) n(SHOULDER_R1) n(SHOULDER_L2) n(SHOULDER_R2) \
    n(VIBRATE_LOW) n(VIBRATE_HIGH) n(ACCELERATION) n(TOUCH_ORIENTATION) n(TOUCH_ABS_REL) d(12)
#define VESK_ENUM_InputDeviceType(n, v, d) n(UNKNOWN) n(KEYBOARD) n(MOUSE) n(TOUCH_SCREEN) n(GAME_CONTROLLER) d(5)
#define VESK_ENUM_KeyCode(n, v, d) \
    v(NONE, 0) v(BACKSPACE, 8) v(TABULATOR, 9) v(RETURN, 13) v(ESCAPE, 27) v(SPACE, 32) d(0)
#define VESK_ENUM_MouseButton(n, v, d) n(LEFT) n(RIGHT) n(MIDDLE) n(NEXT) n(PREV) d(5)

#define VESK_ENUMS_LOGIC(X)                                                                                         \
    X(AluOperation) X(AnimationKey) X(AnimationState) X(BlendDirection) X(BlendReference) X(Interpolation)          \
    X(TriggerCondition) X(Waveform) X(AudioStreamFormat) X(DistanceModel) X(SampleFormat)                          \
    X(DebugOutputFunctionItem) X(StatisticItem) X(ButtonState) X(GameControllerButton) X(GameControllerControl)   \
    X(InputDeviceType) X(KeyCode) X(MouseButton)
// clang-format on

namespace Vesk::IEnums
{
VESK_ENUMS_LOGIC(VESK_DECLARE_ENUM)
} // namespace Vesk::IEnums
