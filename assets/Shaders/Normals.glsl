// A replacement shader: the world's normals as colours, and depth as alpha.
#pragma tag RenderType Opaque
#include "Shaders/Mesh"

VARYING vec3 surfaceNormal;

#ifdef VERTEX
void main() {
    surfaceNormal = WorldNormal();
    gl_Position = viewProjection * WorldPosition();
}
#else
out vec4 pixel;

void main() {
    pixel = vec4(normalize(surfaceNormal) * 0.5 + 0.5, gl_FragCoord.z);
}
#endif
