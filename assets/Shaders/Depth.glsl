// Depth alone, for the shadow map and a camera's depth texture.
#include "Shaders/Mesh"

void main() {
#ifdef VERTEX
    gl_Position = viewProjection * WorldPosition();
#endif
}
