precision mediump float;
uniform float uS;
uniform sampler2D uTexture0;
varying vec4 vTexCoord0;
void main() {
    float m = mod(mod(mod(uS, 1.5), 0.75), 0.5);
    vec4 p = texture2DProj(uTexture0, texture2DProj(uTexture0, vTexCoord0 * m));
    gl_FragColor = p + mat4(mat4(m + 0.5)[1].y + 0.25)[2];
}
