#extension GL_OES_standard_derivatives : enable
precision mediump float;
varying mediump vec2 vTexCoord0;

void main()
{
    vec2 grid = abs(fract(vTexCoord0 * 8.0 - 0.5) - 0.5) / fwidth(vTexCoord0 * 8.0);
    float line = min(grid.x, grid.y);
    float slope = length(vec2(dFdx(vTexCoord0.x), dFdy(vTexCoord0.y)));
    gl_FragColor = vec4(vec3(1.0 - min(line, 1.0)), 1.0 - slope);
}
