// The plain transform of a textured, coloured mesh.
uniform highp mat4 uModelMatrix;
uniform highp mat4 uCameraViewProjectionMatrix;
attribute highp vec3 aPosition;
attribute mediump vec2 aTexCoord0;
attribute lowp vec4 aColor;
varying mediump vec2 vTexCoord0;
varying lowp vec4 vColor;

void main()
{
    vTexCoord0 = aTexCoord0;
    vColor = aColor;
    gl_Position = uCameraViewProjectionMatrix * (uModelMatrix * vec4(aPosition, 1.0));
}
