// The depth output's vertex stage: the vertex's depth in front of the camera (along the camera's axis), which the
// pick walks back along the mouse's ray, handed to the fragment stage.
attribute highp vec4 aPosition;
uniform highp mat4 uModelMatrix;
uniform highp mat4 uCameraViewMatrix;
uniform highp mat4 uCameraProjectionMatrix;
varying highp float vDepth;

void main()
{
    highp vec4 inView = uCameraViewMatrix * (uModelMatrix * aPosition);
    vDepth = -inView.z;
    gl_Position = uCameraProjectionMatrix * inView;
}
