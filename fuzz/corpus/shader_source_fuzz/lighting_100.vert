// Per-vertex lighting with four lights: helper functions with early returns, a counted loop over a uniform array.
uniform highp mat4 uModelMatrix;
uniform highp mat4 uCameraViewProjectionMatrix;
uniform highp vec4 uLightPosition[4];
uniform lowp vec4 uLightColorDiffuse[4];
uniform lowp vec4 uMaterialColorAmbient;
uniform mediump float uMaterialShininess;
attribute highp vec3 aPosition;
attribute mediump vec3 aNormal;
varying lowp vec4 vColor;

float attenuation(float distance)
{
    if (distance <= 0.0)
        return 1.0;
    float a = 1.0 / (1.0 + 0.1 * distance * distance);
    return clamp(a, 0.0, 1.0);
}

vec3 diffuse(vec3 normal, vec3 position, int light)
{
    vec3 toLight = uLightPosition[light].xyz - position;
    float lambert = max(dot(normal, normalize(toLight)), 0.0);
    return uLightColorDiffuse[light].rgb * lambert * attenuation(length(toLight));
}

void main()
{
    vec4 world = uModelMatrix * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uModelMatrix) * aNormal);
    vec3 sum = uMaterialColorAmbient.rgb;
    for (int i = 0; i < 4; i++)
        sum += diffuse(normal, world.xyz, i);
    vColor = vec4(pow(sum, vec3(1.0 / max(uMaterialShininess, 1.0))), 1.0);
    gl_Position = uCameraViewProjectionMatrix * world;
}
