// The layout of a sound file, shared by its reader (audio.cpp), its writer (WriteSoundFile) and the Vorbis stream
// that walks the packet list. A chunk file of type "SNDS"; numbers are little-endian 32-bit at offsets counted from
// the chunk's data.
//
//   HEAD   0 version "1.00" | 4 sample frames | 8 sample rate | 12 sample format | 16 stream format      20 bytes
//   DATA   0 payload size | 4 payload offset (8) | 8 payload, zero-padded to 4 bytes
//
// A RAW payload holds the PCM frames. A VORBIS payload is a list of packet records back to back, without padding:
//   0 packet number | 4 frames this packet yields | 8 first frame it yields | 12 packet size n | 16 granule position
//   (0xFFFFFFFF for -1) | 20 flags | 24 the n packet bytes
// The first three records are the Vorbis header packets (no frames), then the audio packets in stream order.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource::SoundLayout
{
inline constexpr char kVersion[] = "1.00";

struct HeadChunk
{
    static constexpr UInt32 kFrames = 4;
    static constexpr UInt32 kSampleRate = 8;
    static constexpr UInt32 kSampleFormat = 12;
    static constexpr UInt32 kStreamFormat = 16;
    static constexpr UInt32 kSize = 20;
};

struct DataChunk
{
    static constexpr UInt32 kPayloadSize = 0;
    static constexpr UInt32 kPayloadOffset = 4;
    static constexpr UInt32 kHeaderSize = 8;
};

struct PacketRecord
{
    static constexpr UInt32 kPacketNumber = 0;
    static constexpr UInt32 kFrames = 4;
    static constexpr UInt32 kFirstFrame = 8;
    static constexpr UInt32 kSize = 12;
    static constexpr UInt32 kGranule = 16;
    static constexpr UInt32 kFlags = 20;
    static constexpr UInt32 kHeaderSize = 24;

    static constexpr UInt32 kBeginOfStream = 1;
    static constexpr UInt32 kEndOfStream = 2;
    static constexpr UInt32 kIdentificationHeader = 4;
    static constexpr UInt32 kCommentHeader = 8;
    static constexpr UInt32 kSetupHeader = 16;
    static constexpr UInt32 kAudioPacket = 32;
};

// A Vorbis packet yields at most half of the largest block size (8192) in new frames.
inline constexpr UInt32 kMaxFramesPerPacket = 4096;
} // namespace Vesk::Resource::SoundLayout
