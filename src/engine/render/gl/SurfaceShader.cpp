/*
 * Builds variants of the shader that draws surfaces, and loads materials into them. SharedSource
 * turns the feature bits into #define lines followed by the frame block, and the two shader
 * sources test those names to leave out what a variant does not need. The constructor fixes the
 * texture units once; Use makes the program current and sets the material's uniforms, so it must
 * come right before the draw. Blended colours are premultiplied by alpha from the vertex shader
 * on, to match the textures.
 */
#include "engine/render/gl/SurfaceShader.h"

#include <string>

namespace {

// In the order of the features' bits.
constexpr const char* kFeatureNames[] = {"TEXTURED", "DECAL",       "LIT",        "GLOSSY",
                                         "SHADOWED", "SPOT_LIT",    "DISSOLVING", "GRADIENT",
                                         "BLENDED",  "LIQUID_DROP", "LIQUID_BODY"};

// Must list the same members in the same order as FrameUniforms. With nothing but mat4 and vec4 in
// it, std140 adds no padding, so the C++ struct can be copied in as it is.
constexpr std::string_view kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 _ViewProjection;
  mat4 _ToShadowMap;
  mat4 _ToSpot;
  vec4 _Eye;
  vec4 _LightDirection;
  vec4 _ModellingLight;
  vec4 _Highlight;
  vec4 _LightColor;
  vec4 _SpotColor;
  vec4 _PixelSize;
};
)";

// For a normal toward the camera, (0, 0, -1), direct is 1; in red, sky and ground average 0.58 and
// the sun adds the other 0.42, which makes 1. Cofactors turn normals correctly under uneven scale
// without an inverse, and the sign undoes the flip of a mirroring matrix. With a decal, the light
// waits for the fragment shader, so that it falls on the decal too. The grain comes from the
// model's own position times its scale, so the pattern travels with the object.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat4 model;
uniform vec4 _Color, _MainTex_ST, _TopColor, _BottomColor;
out vec4 vColor;
out vec3 vLight, vNormal, vToEye, vShadow;
out vec2 vUv, vPlainUv, vSpot, vGrain;

const vec3 kSky = vec3(0.56, 0.56, 0.58);
const vec3 kGround = vec3(0.60, 0.53, 0.48);  // warm, as off the sand
const float kWrap = 0.25;  // how far light reaches round a shape

vec3 Light(vec3 n) {
  vec3 toLight = _ModellingLight.xyz;
  float direct = max(dot(n, toLight) + kWrap, 0.0) / (kWrap - toLight.z);
  // Scaled so that what faces the camera gets exactly the light's colour.
  vec3 sun = 1.0 - 0.5 * (kSky + kGround);
  return _LightColor.rgb * (mix(kGround, kSky, 0.5 + 0.5 * n.y) + sun * direct);
}

void main() {
  vec4 world = model * vec4(position, 1.0);
  gl_Position = _ViewProjection * world;
  vUv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
  vPlainUv = uv;
  vColor = color * _Color;
#ifdef GRADIENT
  vColor *= mix(_BottomColor, _TopColor, uv.y);
#endif
#ifdef BLENDED
  vColor.rgb *= vColor.a;
#endif

  mat3 m = mat3(model);
#ifdef LIT
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = normalize(cofactors * normal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  vToEye = normalize(_Eye.xyz - world.xyz);
  vLight = Light(vNormal);
#ifndef DECAL
  vColor.rgb *= vLight;
#endif
#else
  vLight = vec3(1.0);
#endif

  vShadow = (_ToShadowMap * world).xyz;
  vShadow.z = vShadow.z > 2.0 ? 0.0 : vShadow.z;  // a distant backdrop lies beyond the map
  vec3 spot = (_ToSpot * world).xyz;
  vSpot = spot.xy / max(spot.z, 0.001);
  vec3 grain = position * vec3(length(m[0]), length(m[1]), length(m[2]));
  vGrain = grain.xy + 0.4 * grain.z;
})";

// A drop's field is 0.5 at its centre and 0.5 * 0.75 * 0.75 = 0.28 halfway out, which is kShore.
// Emission is added after the shadow, so shade does not dim it. The first part of the glint is aim
// to the 32nd power, by repeated squaring. Blotches stays within 0..1, so dissolving runs from
// nothing removed at progress 0 to nearly everything at 1, with embers where little is left. A
// _Finish.z of 0 clears alpha last, which turns the premultiplied blend into plain addition.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D _MainTex, _DecalTex, _ShadowMap, _LiquidField;
uniform vec4 _EmissionColor;
uniform vec3 _Finish;  // gloss, rim, and how much of what lies behind is covered
uniform float _DissolveProgress;
in vec4 vColor;
in vec3 vLight, vNormal, vToEye, vShadow;
in vec2 vUv, vPlainUv, vSpot, vGrain;
out vec4 pixel;

const vec3 kShadowLoss = vec3(0.31, 0.30, 0.25);  // a little blue is left
const float kShadowBias = 0.01;                   // of the map's depth
const float kShadowReach = 0.56;                  // where it is fully dark
const vec3 kEmber = vec3(1.0, 0.5, 0.12);
const float kShore = 0.28;  // the field at a lone drop's radius

float Blotches(vec2 p) {
  vec2 bent = p + 0.9 * sin(p.yx * 1.3 + vec2(1.0, 4.0));
  vec2 waves = sin(bent * 1.7) + 0.5 * sin(bent.yx * 4.3 + 2.0);
  return 0.5 + (waves.x + waves.y) / 6.0;
}

void main() {
#if defined(LIQUID_DROP)
  vec2 fromCenter = vPlainUv * 2.0 - 1.0;
  float falloff = max(1.0 - dot(fromCenter, fromCenter), 0.0);
  pixel = vec4(0.5 * falloff * falloff);
#elif defined(LIQUID_BODY)
  vec2 screen = gl_FragCoord.xy * _PixelSize.xy;
  float field = texture(_LiquidField, screen).r;
  float above = texture(_LiquidField, screen + vec2(-0.002, 0.004)).r;
  float edge = 0.25 * (1.0 - smoothstep(kShore, kShore + 0.2, field)) +
               0.45 * (1.0 - smoothstep(kShore - 0.1, kShore + 0.1, above));
  pixel = mix(vColor, vec4(1.0), edge * vColor.a) * smoothstep(kShore - 0.03, kShore + 0.03, field);
#else
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(_MainTex, vUv);
#endif
#ifndef BLENDED
  c.a = 1.0;
#endif
  vec3 glow = _EmissionColor.rgb * c.a;
#ifdef DECAL
  vec4 decal = texture(_DecalTex, vPlainUv);
  c = c * (1.0 - decal.a) + decal;
  c.rgb *= vLight;
  glow *= 1.0 - decal.a;
#endif
#ifdef SPOT_LIT
  c.rgb *= 1.0 + _SpotColor.rgb * max(1.0 - dot(vSpot, vSpot), 0.0);
#endif

  float shade = 0.0;
#ifdef SHADOWED
  float behind = min(vShadow.z, 1.0) - texture(_ShadowMap, vShadow.xy).r;
  shade = smoothstep(kShadowBias, kShadowReach, behind);
  // A colour's weak channels lose most, so that its shade is richer rather than greyer.
  c.rgb *= 1.0 - kShadowLoss * shade * (1.4 - 0.55 * c.rgb);
#endif
  c.rgb += glow;

#ifdef GLOSSY
  vec3 n = normalize(vNormal);
  float aim = max(dot(n, _Highlight.xyz), 0.0);
  float sheen = aim * aim;
  sheen *= sheen;
  sheen *= sheen;
  sheen *= sheen;
  float glint = 0.14 * sheen * sheen + 0.75 * smoothstep(0.968, 0.992, aim);
  float grazing = 1.0 - abs(dot(n, vToEye));
  float shine = _Finish.x * glint * (1.0 - 0.7 * shade) + _Finish.y * grazing * grazing * 0.6;
  // Glass shines as brightly as paint, but what has faded away does not.
  c = mix(c, vec4(_LightColor.rgb, 1.0), min(shine, 1.0) * min(c.a * 2.0, 1.0));
#endif

#ifdef DISSOLVING
  float left = Blotches(vGrain) - _DissolveProgress;
  if (left < 0.0) discard;
  c.rgb = mix(kEmber * c.a, c.rgb, smoothstep(0.02, 0.09, left));
#endif
#ifdef BLENDED
  c.a *= _Finish.z;
#endif
  pixel = c;
#endif
})";

// Bit n stands for name n: features 5, binary 101, defines TEXTURED and LIT.
std::string SharedSource(unsigned features) {
  std::string source;
  for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    if (features >> bit & 1u) source.append("#define ").append(kFeatureNames[bit]).append("\n");
  }
  return source.append(kFrameBlock);
}

}  // namespace

SurfaceShader::SurfaceShader(unsigned features)
    : program_(kVertexShader, kFragmentShader, SharedSource(features)) {
  // glUniform acts on the current program, and the values stay with it. A sampler that the variant
  // does not use has location -1, which GL ignores.
  glUseProgram(program_);
  glUniform1i(program_.Uniform("_MainTex"), kMainUnit);
  glUniform1i(program_.Uniform("_DecalTex"), kDecalUnit);
  glUniform1i(program_.Uniform("_ShadowMap"), kShadowUnit);
  glUniform1i(program_.Uniform("_LiquidField"), kLiquidUnit);
}

// Uniforms keep their values between draws, so the full set is written for each material;
// otherwise one would inherit from the last material that shared this variant.
void SurfaceShader::Use(const Material& material, bool withRim) const {
  glUseProgram(program_);
  glUniform4fv(color_, 1, &material.color.x);
  glUniform4fv(emissionColor_, 1, &material.emissionColor.x);
  glUniform4f(textureTransform_, material.textureScale.x, material.textureScale.y,
              material.textureOffset.x, material.textureOffset.y);
  // An additive material covers nothing behind it, hence the 0; other blends cover by their alpha.
  glUniform3f(finish_, material.gloss, withRim ? material.rim : 0.0f,
              material.blend == Blend::Additive ? 0.0f : 1.0f);
  glUniform1f(dissolveProgress_, material.dissolveProgress);
  glUniform4fv(topColor_, 1, &material.topColor.x);
  glUniform4fv(bottomColor_, 1, &material.bottomColor.x);
}
