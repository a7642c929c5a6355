// What every shader knows about the pass. Mirrors engine::PassValues.
layout(std140) uniform Pass {
    mat4 viewProjection;
    mat4 shadowMatrix;
    vec4 cameraPosition;
    vec4 lightDirection;
    vec4 lightColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 shadowTint;
    vec4 shadow; // reach, texel in the map, texel in the world, mode
    vec4 fogColor;
    vec4 fog; // mode, density, start, end
};
