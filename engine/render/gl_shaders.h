/*
 * Holds the shader text for surfaces, the outline band, the sky and the 2D overlay. The renderer
 * finds uniforms by their names and feeds attributes by location, so a name or number changed here
 * must change there too. The vertex and fragment stage of each program must likewise agree on
 * their in and out variables. Fog and the instance inputs are macros because only string literals
 * can be joined at compile time; they are undefined again at the end of the header.
 */
#pragma once
// GLSL 3.30 sources of the GL renderer's programs.

namespace engine::gl_shaders {

// Attribute locations shared by the surface program and the vertex layouts.
inline constexpr unsigned kPosition = 0, kNormal = 1, kUv = 2, kColor = 3;
// One attribute location holds at most four components, so the matrix arrives as four columns. The
// GLSL text repeats 4 to 7 as literals, and both must be changed together.
inline constexpr unsigned kModel = 4;         // four columns: 4..7
// Follows directly after the model columns. Location 10 is the highest in use, within the 16 that
// GL 3.3 guarantees.
inline constexpr unsigned kNormalMatrix = 8;  // three columns: 8..10

// Pieces the programs share, spliced in by string-literal concatenation.
// The per-instance inputs: the model matrix's columns and the normal matrix's.
#define MONEYRUN_GLSL_INSTANCE_INPUTS        \
  "layout(location = 4) in vec4 aModel0;\n"  \
  "layout(location = 5) in vec4 aModel1;\n"  \
  "layout(location = 6) in vec4 aModel2;\n"  \
  "layout(location = 7) in vec4 aModel3;\n"  \
  "layout(location = 8) in vec3 aNormal0;\n" \
  "layout(location = 9) in vec3 aNormal1;\n" \
  "layout(location = 10) in vec3 aNormal2;\n"
// Distance fog: Fogged(rgb, distance from the camera).
#define MONEYRUN_GLSL_FOG                                                                                      \
  "uniform vec3 uCameraPosition;\n"                                                                            \
  "uniform int uFog;\n"                                                                                        \
  "uniform vec3 uFogColor;\n"                                                                                  \
  "uniform float uFogStart;\n"                                                                                 \
  "uniform float uFogEnd;\n"                                                                                   \
  "vec3 Fogged(vec3 rgb, float distance) {\n"                                                                  \
  "  if (uFog == 0) return rgb;\n"                                                                             \
  "  float visibility = uFogEnd > uFogStart ? clamp((uFogEnd - distance) / (uFogEnd - uFogStart), 0.0, 1.0)\n" \
  "                                         : (distance < uFogStart ? 1.0 : 0.0);\n"                           \
  "  return mix(uFogColor, rgb, visibility);\n"                                                                \
  "}\n"

// Passes the world position on for the distance and view direction needed per pixel. The normal is
// left unnormalised, since interpolation would change its length anyway.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
)" MONEYRUN_GLSL_INSTANCE_INPUTS R"(uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  // Geometry has v up; textures are stored top row first.
  vUv = vec2(aUv.x, 1.0 - aUv.y);
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Applies texture and colours, then light and rim, then glow, and fog last so that distance hides
// all of them. The light direction points the way light travels, hence the minus sign. Back faces
// turn their normal round, so two-sided surfaces are lit on both sides. Rim grows towards the
// silhouette: facing 0.5 with power 2 and strength 1 gives 0.25. With uIlluminate 1 the result is
// 0.4 of the colour plus 0.85 of the glow; above 1 only the added part keeps growing.
inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uVertexColors;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uRimColor;
uniform float uRimStrength;
uniform float uRimPower;
uniform vec3 uGlowColor;
uniform float uIlluminate;
)" MONEYRUN_GLSL_FOG R"(out vec4 outColor;
void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  if (uVertexColors != 0) base *= vColor;
  vec3 rgb = base.rgb;
  vec3 toCamera = uCameraPosition - vWorldPosition;
  float distance = length(toCamera);
  if (uLit != 0) {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    float facing = max(dot(normal, toCamera / max(distance, 1e-5)), 0.0);
    float rim = uRimStrength * pow(1.0 - facing, uRimPower);
    rgb = rgb * (uAmbient + uLightColor * diffuse) + uRimColor * rim;
  }
  rgb = mix(rgb, uGlowColor, clamp(uIlluminate, 0.0, 1.0) * 0.6) + uGlowColor * (0.25 * uIlluminate);
  outColor = vec4(Fogged(rgb, distance), base.a);
}
)";

// The outline band: the mesh's back faces pushed out on screen, each vertex
// away from the mesh's centre (its direction taken through the normal matrix,
// so a long part's sides move out rather than its ends). The push is uWidth
// pixels along the screen direction, stretched towards a square's corner so
// that box corners keep a full band on both edges.
inline constexpr const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
)" MONEYRUN_GLSL_INSTANCE_INPUTS R"(uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec2 uViewportSize;
uniform float uWidth;
out vec3 vWorldPosition;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vec4 clip = uViewProjection * world;
  vec4 clipDirection = uViewProjection * vec4(mat3(aNormal0, aNormal1, aNormal2) * (aPosition - uCentre), 0.0);
  // How the projected point moves along the direction, in pixels (up to a positive factor).
  vec2 screen = (clipDirection.xy * clip.w - clip.xy * clipDirection.w) * uViewportSize;
  float span = length(screen);
  if (span > 1e-12 && clip.w > 0.0) {
    vec2 push = clamp(screen / span * 3.0, -1.0, 1.0) * uWidth;
    clip.xy += push * 2.0 / uViewportSize * clip.w;
  }
  gl_Position = clip;
}
)";

// Uses the same fog as surfaces, so a band fades along with its object: with start 10 and end 30,
// distance 15 keeps (30 - 15) / 20 = 0.75 of the colour. When end is not beyond start, fog becomes
// a hard step at start.
inline constexpr const char* kOutlineFragment = R"(#version 330 core
in vec3 vWorldPosition;
uniform vec4 uColor;
)" MONEYRUN_GLSL_FOG R"(out vec4 outColor;
void main() {
  outColor = vec4(Fogged(uColor.rgb, length(uCameraPosition - vWorldPosition)), 1.0);
}
)";

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle that
// contains the whole -1..1 square. No vertex buffer is read.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  // One triangle that covers the screen.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = corner;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes; their difference is the view ray in world
// space, so the camera's position cancels out. Its y runs from -1 straight down to 1 straight up.
// At height 0.5 an exponent of 2 gives 0.25 top and 0.75 horizon colour. The lower half negates
// the height because pow is undefined for a negative base.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform float uExponent;
out vec4 outColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float height = direction.y;
  vec3 rgb = height >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, pow(height, uExponent))
                           : mix(uHorizon.rgb, uGround.rgb, pow(-height, uExponent));
  outColor = vec4(rgb, 1.0);
}
)";

// Positions are pixels from the top left corner: on an 800 x 600 screen (400, 150) becomes (0,
// 0.5). Texture coordinates are not flipped as they are for surfaces, so v = 0 is the first stored
// row.
inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

// A command without a texture samples the cache's white pixel and shows its vertex colour alone.
// Colour is not multiplied by alpha here, because the blend function does that.
inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace engine::gl_shaders

#undef MONEYRUN_GLSL_INSTANCE_INPUTS
#undef MONEYRUN_GLSL_FOG
