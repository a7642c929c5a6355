// Stretches a texture over the target.
#include "Shaders/FullScreen"

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    gl_Position = FullScreenCorner();
    uv = gl_Position.xy * 0.5 + 0.5;
}
#else
uniform sampler2D _MainTexture;
out vec4 pixel;

void main() {
    pixel = texture(_MainTexture, uv);
}
#endif
