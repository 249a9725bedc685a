// AnimationSource: turns the XML source of an animation into the engine's "ANIM" file. The package writer uses it
// for manifest lines "resource ANIMATION <id> <file>.xml". The source form:
//
//   <animation rotationOrder="ZYX" start="0" end="2">       rotationOrder: a RotationOrder name (default ZYX);
//                                                           start, end: the time range of root keys (default 0)
//     <clip index="0" name="open" start="0" end="2">        one per clip; index required and unique, name optional
//       <key track="alpha" time="0" value="0.5"/>
//       <key track="alpha" time="1" value="1" interpolation="CUBIC_BEZIER"
//            startWeight="0.33" startDelta="0" endWeight="-0.33" endDelta="0"/>
//     </clip>
//   </animation>
//
// Keys stand either in clips or directly in <animation> (the root keys, one unnamed clip), not both. Every key has
// a track, a time (seconds) and an optional interpolation, an Interpolation name (default LINEAR, CONSTANT for
// visible and active). CUBIC_BEZIER is for float tracks only and takes the four parameters (default 0). The value
// attributes by track (angles in radians):
//   visible, active                                       value (true/false)
//   index, depthOrder                                     value (integer)
//   alpha, volume, time, positionX/Y/Z, scaleX/Y/Z,
//   rotationX/Y/Z                                         value
//   blendFactor                                           value, blendIndex (default 0)
//   ambientColor, diffuseColor, specularColor,
//   emissiveColor                                         red, green, blue, alpha
//   position, scale                                       x, y, z
//   eulerRotation                                         x, y, z, rotationOrder (default ZYX)
//   axisAngle                                             x, y, z (the axis), angle
//   quaternion                                            r, i, j, k
// Keys of a track come in ascending time. Unknown elements or attributes, missing values and numbers that do not
// convert fail the conversion with the line they stand on.
#pragma once

#include "engine/base/data.h"
#include "engine/resource/animation_writer.h"
#include "engine/resource/xml_parser.h"

#include <string>

namespace Vesk::Resource
{
class AnimationSource : public Util::XmlParser
{
public:
    // The "ANIM" bytes of the source; false with a message naming the file and line.
    static Bool Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error);

    Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
    Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
    Bool OnElement(const String& name, Util::Attributes* attributes) override;

private:
    Bool ReadClip(Util::Attributes& attributes);
    Bool ReadKey(AnimationWriter::Clip& clip, Util::Attributes& attributes);
    // Reports the errors of the reads, and any attribute nobody asked for.
    Bool Check(Util::Attributes& attributes, const Result& reads);

    AnimationWriter mWriter;
    AnimationWriter::Clip* mClip = nullptr;
    Float mStartTime = 0.0f;
    Float mEndTime = 0.0f;
};
} // namespace Vesk::Resource
