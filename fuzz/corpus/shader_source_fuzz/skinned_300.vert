#version 300 es
// Skinning with a uniform array of bone matrices indexed by the vertex's bone indices.
uniform highp mat4 uCameraViewProjectionMatrix;
uniform highp mat4 uBoneMatrix[24];
layout(location = 0) in highp vec3 aPosition;
layout(location = 1) in mediump vec3 aNormal;
in mediump vec4 aBoneIndices;
in mediump vec4 aBoneWeights;
out mediump vec3 vNormal;

void main()
{
    mat4 skin = mat4(0.0);
    for (int i = 0; i < 4; i++)
        skin += uBoneMatrix[int(aBoneIndices[i])] * aBoneWeights[i];
    vNormal = mat3(skin) * aNormal;
    gl_Position = uCameraViewProjectionMatrix * skin * vec4(aPosition, 1.0);
}
