// The inputs of a shader that draws models.
#include "Shaders/Pass"

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat4 instanceMatrix;
layout(location = 7) in vec4 instanceColor;

vec4 WorldPosition() {
    return instanceMatrix * vec4(position, 1.0);
}

vec3 WorldNormal() {
    mat3 axes = mat3(instanceMatrix);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (normal / max(squaredScale, 1e-8)));
}
#endif
