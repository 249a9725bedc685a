#version 300 es
// A material with a mode switch, an explicit level of detail and the engine's fragment output.
precision mediump float;
uniform sampler2D uTexture0;
uniform lowp vec4 uMaterialColorDiffuse;
uniform lowp vec4 uMaterialColorEmissive;
uniform int uMode;
in mediump vec2 vTexCoord0;
in mediump vec3 vNormal;
out lowp vec4 mFragColor;

void main()
{
    vec4 base = texture(uTexture0, vTexCoord0);
    vec4 coarse = textureLod(uTexture0, vTexCoord0, 3.0);
    vec4 colour;
    switch (uMode)
    {
    case 0:
        colour = base;
        break;
    case 1:
    case 2:
        colour = mix(base, coarse, 0.5);
        break;
    default:
        colour = uMaterialColorDiffuse;
    }
    float facing = max(dot(normalize(vNormal), vec3(0.0, 0.0, 1.0)), 0.0);
    mFragColor = colour * facing + uMaterialColorEmissive;
}
