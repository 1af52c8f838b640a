#include "engine/render/shaders.h"

namespace engine::shaders {

// Bones of every instance live in one float texture, four texels per matrix, so that all
// copies of a mesh draw in one instanced call whatever their poses.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
// Body: bone, gloss, glow. Hull: bone, width in tenths.
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec4 iTint;
// flash, freeze, alpha, first bone of the instance
layout(location = 5) in vec4 iParams;

uniform highp sampler2D uBones;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uFlatten;
// Outline: width in pixels, and pixels to clip units.
uniform float uOutlinePixels;
uniform vec2 uPixelsToClip;
uniform float uOutlinePush;

out vec3 vNormal;
out vec4 vColor;
out vec2 vGlossGlow;
out vec3 vEffects;

const int kBonesTextureWidth = 1024;

mat4 Bone(int index) {
    int texel = index * 4;
    ivec2 at = ivec2(texel % kBonesTextureWidth, texel / kBonesTextureWidth);
    return mat4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0),
                texelFetch(uBones, at + ivec2(2, 0), 0), texelFetch(uBones, at + ivec2(3, 0), 0));
}

void main() {
    mat4 bone = Bone(int(iParams.w + 0.5) + int(aExtra.x + 0.5));
    vec4 world = bone * vec4(aPosition, 1.0);
    vEffects = iParams.xyz;
#if defined(SHADOW)
    world = uFlatten * world;
    gl_Position = uProjection * (uView * world);
    vColor = vec4(0.0);
#else
    vec3 normal = mat3(uView) * (mat3(bone) * aNormal);
    vec4 view = uView * world;
#if defined(HULL)
    // Pushed away from the eye so that the hull only shows outside the silhouette, and not
    // where parts of the model cross.
    view.z -= uOutlinePush;
    vec4 clip = uProjection * view;
    vec2 pixels = (uProjection * vec4(normal, 0.0)).xy / uPixelsToClip;
    float length2 = dot(pixels, pixels);
    if (length2 > 1e-12) {
        vec2 toward = pixels * inversesqrt(length2);
        clip.xy += toward * uPixelsToClip * (uOutlinePixels * aExtra.y * 0.1) * clip.w;
    }
    gl_Position = clip;
    vColor = vec4(aColor.rgb, 1.0);
#else
    gl_Position = uProjection * view;
    vColor = vec4(aColor.rgb * iTint.rgb, aColor.a * iTint.a);
    vGlossGlow = aExtra.yz / 255.0;
#endif
    vNormal = normal;
#endif
}
)";

// Two-tone light in view space: a cool shade and a lit tone, a warm highlight, a blue rim
// and a sharp gloss spot, then the run-time glow, freeze and hit flash.
const char* const kToonFragment = R"(
precision highp float;
in vec3 vNormal;
in vec4 vColor;
in vec2 vGlossGlow;
in vec3 vEffects;
out vec4 outColor;

const vec3 kLight = vec3(-0.44, 0.64, 0.63);
const vec3 kRimDirection = vec3(0.93, 0.2, -0.35);
const vec3 kGlossDirection = vec3(-0.38, 0.55, 0.745);
const vec3 kShadeTint = vec3(0.8, 0.7, 0.9);
const vec3 kWarmWhite = vec3(1.0, 0.96, 0.86);
const vec3 kRimColor = vec3(0.3137, 0.502, 0.6275);
// Frozen bodies run from deep to pale ice by their own lightness.
const vec3 kIceDeep = vec3(0.3, 0.58, 0.92);
const vec3 kIcePale = vec3(0.78, 0.94, 1.0);

void main() {
    vec3 n = normalize(vNormal);
    vec3 c = vColor.rgb;
    float d = dot(n, kLight);
    vec3 shade = c * mix(c, vec3(1.0), 0.6) * kShadeTint;
    shade = mix(shade, c, vGlossGlow.y);
    vec3 lit = c * (0.94 + 0.12 * d);
    vec3 color = mix(shade, lit, smoothstep(0.2, 0.3, d));
    color = mix(color, kWarmWhite, 0.2 * smoothstep(0.84, 0.89, d));
    color += kRimColor * (0.5 * c + 0.4) * smoothstep(0.54, 0.62, dot(n, kRimDirection));
    color = mix(color, vec3(1.0), vGlossGlow.x * smoothstep(0.955, 0.97, dot(n, kGlossDirection)));
    // Ice keeps the body's lightness and none of its hue: a red or violet body mixed with blue
    // turned stone grey, while this reads as ice on every hue, and the face and markings still
    // show through. Edges turned from the eye frost white.
    float frozen = vEffects.y;
    float lightness = dot(color, vec3(0.299, 0.587, 0.114));
    vec3 ice = mix(kIceDeep, kIcePale, smoothstep(0.15, 0.85, lightness));
    ice = mix(ice, vec3(1.0), 0.5 * smoothstep(0.45, 0.15, abs(n.z)));
    color = mix(color, ice, frozen);
    color = mix(color, vec3(1.0), vEffects.x);
    float alpha = vColor.a * vEffects.z;
    outColor = vec4(min(color, vec3(1.0)) * alpha, alpha);
}
)";

const char* const kHullFragment = R"(
precision highp float;
in vec4 vColor;
in vec3 vEffects;
out vec4 outColor;
void main() {
    float alpha = vEffects.z;
    outColor = vec4(vColor.rgb * alpha, alpha);
}
)";

// Cream where the body faces the eye at 60%, so that it plainly lies behind the cover, and a
// stronger cyan towards its edges, so that the hero's shape reads over dark colours; its ink
// hull, drawn after it, rings it on pale ones.
const char* const kXrayFragment = R"(
precision highp float;
in vec3 vNormal;
in vec3 vEffects;
out vec4 outColor;
const vec3 kCream = vec3(1.0, 0.98, 0.925);
const vec3 kCyan = vec3(0.36, 0.816, 1.0);
const float kInnerAlpha = 0.6;
const float kEdgeAlpha = 0.9;
void main() {
    float inner = smoothstep(0.3, 0.6, clamp(normalize(vNormal).z, 0.0, 1.0));
    vec3 color = mix(kCyan, kCream, inner);
    float alpha = mix(kEdgeAlpha, kInnerAlpha, inner) * vEffects.z;
    outColor = vec4(color * alpha, alpha);
}
)";

// Violet, once per pixel (the stencil keeps overlapping parts from darkening twice).
const char* const kShadowFragment = R"(
precision highp float;
uniform vec4 uShadowColor;
out vec4 outColor;
void main() { outColor = uShadowColor; }
)";

const char* const kBlobVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aOffset;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vOffset;
void main() {
    vOffset = aOffset;
    gl_Position = uProjection * (uView * vec4(aPosition, 1.0));
}
)";

// A soft disc: full strength inside, fading to nothing at the rim.
const char* const kBlobFragment = R"(
precision highp float;
uniform vec4 uShadowColor;
in vec2 vOffset;
out vec4 outColor;
void main() {
    float r = length(vOffset);
    outColor = uShadowColor * (1.0 - smoothstep(0.55, 1.0, r));
}
)";

const char* const kFxVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * (uView * vec4(aPosition, 1.0));
}
)";

const char* const kFxFragment = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
// 0 image, 1 text.
layout(location = 4) in float aShading;
// Logical pixels to clip space.
uniform vec4 uScreenToClip;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
flat out int vShading;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutline = aOutline;
    vShading = int(aShading + 0.5);
    gl_Position = vec4(aPosition * uScreenToClip.xy + uScreenToClip.zw, 0.0, 1.0);
}
)";

// Image: texture times colour (grey: its luminance). Text: the glyph page's red is the
// fill's coverage and green the outline's, the fill drawn over the outline. Both kinds share a
// draw call, each with a texture of its own.
const char* const kUiFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
uniform int uGrey;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
flat in int vShading;
out vec4 outColor;
void main() {
    vec4 color;
    if (vShading == 1) {
        vec4 t = texture(uGlyphs, vUv);
        color = vColor * t.r + vOutline * (1.0 - t.r) * t.g;
    } else {
        color = texture(uTexture, vUv) * vColor;
    }
    if (uGrey == 1) {
        float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        color.rgb = vec3(luminance);
    }
    outColor = color;
}
)";

const char* const kBlitVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
    vUv = uUvRect.xy + aCorner * uUvRect.zw;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kBlitFragment = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv); }
)";

const char* const kGradeFragment = R"(
precision highp float;
uniform sampler2D uTexture;
// contrast, brightness, saturation, exposure
uniform vec4 uGrade;
uniform float uGamma;
in vec2 vUv;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv);
    if (c.a <= 0.0) {
        outColor = c;
        return;
    }
    // Targets hold colours times their alpha: grade the colour itself.
    vec3 rgb = c.rgb / c.a;
    rgb *= exp2(uGrade.w);
    rgb += uGrade.y;
    rgb = (rgb - 0.5) * (1.0 + uGrade.x) + 0.5;
    float grey = dot(rgb, vec3(0.2126, 0.7152, 0.0722));
    rgb = mix(vec3(grey), rgb, 1.0 + uGrade.z);
    rgb = pow(clamp(rgb, 0.0, 1.0), vec3(1.0 / (1.0 + uGamma)));
    outColor = vec4(rgb * c.a, c.a);
}
)";

}  // namespace engine::shaders
