#version 300 es
// GLSL ES 3.00 only: unsigned integers, bit operations, integer modulo, offsets and gradients, a switch with a
// continue of the enclosing loop.
precision highp float;
precision highp int;
uniform sampler2D uTexture0;
uniform uint uFlags;
in vec2 vTexCoord0;
out vec4 mFragColor;

void main()
{
    uint bits = uFlags & 0xFFu;
    int count = 0;
    for (int i = 0; i < 8; i++)
    {
        switch (i % 3)
        {
        case 0:
            continue;
        default:
            break;
        }
        if ((bits >> uint(i) & 1u) != 0u)
            count++;
    }
    vec4 a = textureOffset(uTexture0, vTexCoord0, ivec2(1, 0));
    vec4 b = textureGrad(uTexture0, vTexCoord0, dFdx(vTexCoord0), dFdy(vTexCoord0));
    mFragColor = mix(a, b, float(count) / 8.0);
}
