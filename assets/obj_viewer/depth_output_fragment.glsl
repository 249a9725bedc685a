// The depth output's fragment stage: the depth as the fraction d of the way from uNear to uFar, written as four
// base-255 digits, red the most significant, then green, blue and alpha, so that the bytes read back give
// d = (r + g / 255 + b / 255^2 + a / 255^3) / 255.
precision highp float;
uniform highp float uNear;
uniform highp float uFar;
varying highp float vDepth;

void main()
{
    highp float digits = clamp((vDepth - uNear) / (uFar - uNear), 0.0, 1.0) * 255.0;
    highp float r = floor(digits);
    digits = (digits - r) * 255.0;
    highp float g = floor(digits);
    digits = (digits - g) * 255.0;
    highp float b = floor(digits);
    digits = (digits - b) * 255.0;
    highp float a = floor(digits);
    gl_FragColor = vec4(r, g, b, a) / 255.0;
}
