// Everything in the world: soft sunlight, ambient light from the sky, a shine, shadows and fog.
#pragma tag RenderType Opaque
#include "Shaders/Mesh"

VARYING vec4 albedo;
VARYING vec3 surfaceNormal;
VARYING vec3 toCamera;
VARYING vec3 inShadowMap;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec4 world = WorldPosition();
    surfaceNormal = WorldNormal();
    albedo = color * instanceColor * _Color;
    toCamera = cameraPosition.xyz - world.xyz;
    // Looking the shadow up a little off the surface keeps it from shading itself.
    vec3 lifted = world.xyz + (surfaceNormal + lightDirection.xyz) * (1.5 * shadow.z);
    inShadowMap = (shadowMatrix * vec4(lifted, 1.0)).xyz;
    gl_Position = viewProjection * world;
}
#else
uniform highp sampler2DShadow _ShadowMap;
uniform float _Shine;
uniform float _Rim;
// How far the surface shows its own colour whatever the light.
uniform float _Glow;
out vec4 pixel;

float Sunlit() {
#if SHADOW_MODE == 2
    float r = 0.75 * shadow.y;
    return 0.25 * (texture(_ShadowMap, inShadowMap + vec3(r, 0.4 * r, 0.0)) +
                   texture(_ShadowMap, inShadowMap + vec3(-0.4 * r, r, 0.0)) +
                   texture(_ShadowMap, inShadowMap + vec3(-r, -0.4 * r, 0.0)) +
                   texture(_ShadowMap, inShadowMap + vec3(0.4 * r, -r, 0.0)));
#elif SHADOW_MODE == 1
    return texture(_ShadowMap, inShadowMap);
#else
    return 1.0;
#endif
}

float Fogged(float range) {
#if FOG_MODE == 1
    return clamp((range - fog.z) / max(fog.w - fog.z, 1e-3), 0.0, 1.0);
#elif FOG_MODE == 2
    return 1.0 - exp(-fog.y * range);
#elif FOG_MODE == 3
    return 1.0 - exp(-(fog.y * range) * (fog.y * range));
#else
    return 0.0;
#endif
}

void main() {
#ifdef _ALPHATEST_ON
    if (albedo.a < 0.5) {
        discard;
    }
#endif
    float range = length(toCamera);
    vec3 view = toCamera / range;
    vec3 n = normalize(surfaceNormal);
    float facing = dot(n, lightDirection.xyz);

    // A side that is turned away is dark enough already, and shadows fade out at their reach.
    float shade = (1.0 - Sunlit()) * clamp(facing * 2.5, 0.0, 1.0) *
                  clamp((shadow.x - range) * 0.2, 0.0, 1.0);
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5) +
                 lightColor.rgb * clamp(facing * 0.7 + 0.3, 0.0, 1.0);
    light = mix(light, vec3(1.0), _Glow) * mix(vec3(1.0), shadowTint.rgb, shade);

    // A narrow highlight without the cost of pow().
    float mirror = max(dot(n, normalize(view + lightDirection.xyz)), 0.0);
    mirror = max(mirror * 12.0 - 11.0, 0.0);
    float edge = 1.0 - clamp(dot(n, view), 0.0, 1.0);
    vec3 gleam = lightColor.rgb * (mirror * mirror * _Shine * (1.0 - shade)) +
                 ambientAbove.rgb * (edge * edge * edge * _Rim);

    vec3 lit = mix(albedo.rgb * light + gleam, fogColor.rgb, Fogged(range));
#if defined(_ALPHAPREMULTIPLY_ON)
    pixel = vec4(lit * albedo.a, albedo.a);
#elif defined(_ALPHABLEND_ON)
    pixel = vec4(lit, albedo.a);
#else
    pixel = vec4(lit, 1.0);
#endif
}
#endif
