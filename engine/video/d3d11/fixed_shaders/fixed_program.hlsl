// The shaders of the Direct3D 11 fixed-function branches, one source for all 32: the branch's features come as
// defines (MATERIAL_COLOR, VERTEX_COLOR, LIGHTING, TEXTURE0, TEXTURE1). Matrices act on row vectors, as the engine
// stores them. Constant buffers are declared only where the branch reads them, so that they take their registers in
// the order cbModel, cbCamera, cbLight0, cbMaterial.

cbuffer cbModel : register(b0)
{
    float4x4 uModelMatrix;
};

cbuffer cbCamera : register(b1)
{
    float4x4 uCameraWorldMatrix;
    float4x4 uCameraViewMatrix;
    float4x4 uCameraProjectionMatrix;
    float4x4 uCameraViewProjectionMatrix;
    float4 uCameraPosition;
    float4 uCameraDirection;
};

#if defined(LIGHTING)
cbuffer cbLight0 : register(b2)
{
    float4x4 uLightWorldMatrix0;
    float4x4 uLightViewMatrix0;
    float4x4 uLightProjectionMatrix0;
    float4x4 uLightViewProjectionMatrix0;
    float4 uLightPosition0;
    float4 uLightDirection0;
    float4 uLightAttenuation0;
    float4 uLightSpot0;
    float4 uLightColorAmbient0;
    float4 uLightColorDiffuse0;
    float4 uLightColorSpecular0;
};
#endif

#if defined(MATERIAL_COLOR)
cbuffer cbMaterial
{
    float4 uMaterialColorAmbient;
    float4 uMaterialColorDiffuse;
    float4 uMaterialColorSpecular;
    float4 uMaterialColorEmissive;
    float uMaterialShininess;
};
#endif

#if defined(VERTEX_COLOR) || defined(LIGHTING)
#define HAS_COLOR 1
#endif

struct VertexInput
{
    float3 position : aPosition;
#if defined(LIGHTING)
    float3 normal : aNormal;
#endif
#if defined(TEXTURE0)
    float2 texCoord0 : aTexCoord0;
#endif
#if defined(TEXTURE1)
    float2 texCoord1 : aTexCoord1;
#endif
#if defined(VERTEX_COLOR)
    float4 color : aColor;
#endif
};

struct FragmentInput
{
    float4 position : SV_POSITION;
#if defined(HAS_COLOR)
    float4 color : COLOR;
#endif
#if defined(TEXTURE0)
    float2 texCoord0 : TEXCOORD0;
#endif
#if defined(TEXTURE1)
    float2 texCoord1 : TEXCOORD1;
#endif
};

struct MergerInput
{
    float4 color : SV_TARGET;
};

#if defined(LIGHTING)
// The lit colour of the vertex in eye space; k is not clamped at 0, so a light behind the surface darkens it.
float4 Light(float4 world, float3 normal, float4 vertexColor)
{
    float3 p = mul(world, uCameraViewMatrix).xyz;
    float3 n = normalize(mul(mul(float4(normal, 0), uModelMatrix), uCameraViewMatrix).xyz);
    float3 l;
    float a;
    if (uLightPosition0.w == 0)
    {
        l = -mul(uLightDirection0, uCameraViewMatrix).xyz;
        a = 1;
    }
    else
    {
        float3 d = mul(uLightPosition0, uCameraViewMatrix).xyz - p;
        float distance = length(d);
        l = d / distance;
        a = 1 / (uLightAttenuation0.x + uLightAttenuation0.y * distance + uLightAttenuation0.z * distance * distance);
    }
    float3 h = normalize(l + float3(0, 0, 1));
    float k = a * dot(n, l);
#if defined(MATERIAL_COLOR)
    float specular = min(exp2(uMaterialShininess * log2(max(dot(n, h), 0))), 1);
    float3 rgb = vertexColor.rgb * uMaterialColorAmbient.rgb * uLightColorAmbient0.rgb +
                 vertexColor.rgb * uMaterialColorDiffuse.rgb * uLightColorDiffuse0.rgb * k +
                 uMaterialColorEmissive.rgb + uMaterialColorSpecular.rgb * uLightColorSpecular0.rgb * specular;
    return float4(rgb, vertexColor.a * uMaterialColorDiffuse.a * uLightColorDiffuse0.a);
#else
    float3 rgb = vertexColor.rgb * uLightColorAmbient0.rgb + vertexColor.rgb * uLightColorDiffuse0.rgb * k +
                 uLightColorSpecular0.rgb * dot(n, h);
    return float4(rgb, vertexColor.a * uLightColorDiffuse0.a);
#endif
}
#endif

FragmentInput VertexMain(VertexInput input)
{
    FragmentInput output;
    float4 world = mul(float4(input.position, 1), uModelMatrix);
    output.position = mul(world, uCameraViewProjectionMatrix);
#if defined(VERTEX_COLOR)
    float4 vertexColor = input.color;
#else
    float4 vertexColor = float4(1, 1, 1, 1);
#endif
#if defined(LIGHTING)
    output.color = Light(world, input.normal, vertexColor);
#elif defined(VERTEX_COLOR) && defined(MATERIAL_COLOR)
    output.color = vertexColor * uMaterialColorDiffuse;
#elif defined(VERTEX_COLOR)
    output.color = vertexColor;
#endif
#if defined(TEXTURE0)
    output.texCoord0 = input.texCoord0;
#endif
#if defined(TEXTURE1)
    output.texCoord1 = input.texCoord1;
#endif
    return output;
}

#if defined(TEXTURE0)
Texture2D tTexture0 : register(t0);
SamplerState uTexture0 : register(s0);
#endif
#if defined(TEXTURE1)
Texture2D tTexture1 : register(t1);
SamplerState uTexture1 : register(s1);
#endif

MergerInput FragmentMain(FragmentInput input)
{
    MergerInput output;
#if defined(HAS_COLOR)
    float4 color = input.color;
#elif defined(MATERIAL_COLOR)
    float4 color = uMaterialColorDiffuse;
#else
    float4 color = float4(1, 1, 1, 1);
#endif
#if defined(TEXTURE0)
    color *= tTexture0.Sample(uTexture0, input.texCoord0);
#endif
#if defined(TEXTURE1)
    color *= tTexture1.Sample(uTexture1, input.texCoord1);
#endif
    output.color = color;
    return output;
}
