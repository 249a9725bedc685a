// Vesk::Resource::OggAudio: a sound read from an Ogg Vorbis file (one or two channels). At creation the whole stream
// is walked once with libogg and libvorbis: the three header packets are checked, every audio packet is decoded only
// to count its sample frames, and the packets are kept as the object's own packet list (sound_layout.h), so the file
// bytes are not needed afterwards. Its streams decode that list on demand; its native form is the "SNDS" file with
// stream format VORBIS.
#pragma once

#include "engine/resource/audio.h"

namespace Vesk::Resource
{
class OggAudio : public Audio
{
public:
    OggAudio(const IObjectFactory* factory, const String& id, IEnums::FileCategory category, const String& fileName);
    VESK_RESOURCE_READ_KIND(Identify)
    Bool CreateBinary(Data& out) const override { return WriteSoundBinary(out); }

private:
    Data mPackets;
};

// Walks an Ogg Vorbis stream and returns its number of sample frames, 0 when the bytes are not an Ogg Vorbis stream
// (result untouched) or the walk fails (one PARSING_ERROR in result). Unless checkOnly, packets receives the packet
// list and sampleFormat and sampleRate the stream's values.
UInt32 ReadOggVorbisPackets(const ConstData& data, Data& packets, IEnums::SampleFormat& sampleFormat,
                            UInt32& sampleRate, Bool checkOnly, Result& result);
} // namespace Vesk::Resource
