// A height map read in the vertex stage with an explicit level of detail.
uniform highp mat4 uModelMatrix;
uniform highp mat4 uCameraViewProjectionMatrix;
uniform sampler2D uTexture0;
attribute highp vec3 aPosition;
attribute mediump vec2 aTexCoord0;
varying mediump float vHeight;

void main()
{
    float height = texture2DLod(uTexture0, aTexCoord0, 0.0).r;
    vHeight = height;
    gl_Position = uCameraViewProjectionMatrix * uModelMatrix * vec4(aPosition + vec3(0.0, height, 0.0), 1.0);
}
