// A mix of control flow and built-ins: structures, out and inout parameters, while and do loops with break and
// continue, conditional discard, vector comparisons, mod, ternaries.
precision mediump float;
uniform sampler2D uTexture0;
uniform vec4 uMaterialColorDiffuse;
uniform float uTimeSeconds;
varying vec2 vTexCoord0;

struct Ripple
{
    vec2 centre;
    float strength;
};

void ripple(in Ripple r, inout vec2 uv, out float weight)
{
    vec2 d = uv - r.centre;
    weight = r.strength / (1.0 + dot(d, d));
    uv += d * weight * 0.01;
}

float stripes(vec2 uv)
{
    float s = mod(uv.x * 10.0 + uTimeSeconds, 2.0);
    return s > 1.0 ? 1.0 : step(0.5, fract(uv.y * 4.0));
}

void main()
{
    vec2 uv = vTexCoord0;
    float weight;
    Ripple r = Ripple(vec2(0.5, 0.5), 2.0);
    ripple(r, uv, weight);
    vec4 colour = texture2D(uTexture0, uv);
    if (any(lessThan(colour.rgb, vec3(0.01))) && colour.a < 0.5)
        discard;
    float total = 0.0;
    int n = 0;
    for (int i = 0; i < 8; ++i)
    {
        if (i == 2)
            continue;
        total += float(i) * 0.1;
        if (total > 1.5)
            break;
    }
    float k = 0.0;
    while (k < 3.0)
    {
        k += 1.0;
        if (equal(colour.rg, vec2(k)) == bvec2(true))
            break;
    }
    do
    {
        n++;
    } while (n < 3);
    colour.rgb = mix(colour.rgb, uMaterialColorDiffuse.rgb, smoothstep(0.0, 1.0, weight));
    gl_FragColor = vec4(colour.rgb * stripes(uv) + vec3(total + k + float(n)) * 0.01, colour.a);
}
