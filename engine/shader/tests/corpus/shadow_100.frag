#extension GL_EXT_shadow_samplers : require
precision mediump float;
uniform lowp sampler2DShadow uTexture1;
varying highp vec4 vShadowCoord;
varying lowp vec4 vColor;

void main()
{
    float lit = shadow2DEXT(uTexture1, vShadowCoord.xyz);
    gl_FragColor = vec4(vColor.rgb * (0.5 + 0.5 * lit), vColor.a);
}
