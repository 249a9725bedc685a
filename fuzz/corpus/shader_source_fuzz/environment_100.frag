// Cube and projective lookups and a lookup with a bias.
precision mediump float;
uniform samplerCube uTexture0;
uniform sampler2D uTexture1;
varying highp vec3 vNormal;
varying highp vec4 vProjected;
varying highp vec3 vProjected3;

void main()
{
    vec4 environment = textureCube(uTexture0, normalize(vNormal));
    vec4 projected = texture2DProj(uTexture1, vProjected);
    vec4 projected3 = texture2DProj(uTexture1, vProjected3);
    vec4 blurred = texture2D(uTexture1, vProjected.xy, 2.0);
    gl_FragColor = environment * 0.5 + projected * 0.25 + projected3 * 0.125 + blurred * 0.125;
}
