#version 100
precision mediump float;
/* c */ uniform sampler2D uTexture0; // x
#pragma VESK_TEXTURE_SEMANTIC(uTexture0.r, DIFFUSE_RED, 1, 0.5)
const float k = 1.0;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(uTexture0, vUv) * k; }
