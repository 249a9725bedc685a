precision mediump float;
uniform sampler2D uTexture0;
uniform lowp vec4 uMaterialColorDiffuse;
varying mediump vec2 vTexCoord0;
varying lowp vec4 vColor;

void main()
{
    gl_FragColor = texture2D(uTexture0, vTexCoord0) * uMaterialColorDiffuse * vColor;
}
