// Images and text. Textures and the result have their colour multiplied by alpha.
#include "Shaders/Pass"

VARYING vec2 texel;
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 _Transform;
uniform vec4 _Color;

void main() {
    texel = uv;
    tint = color * _Color;
    tint.rgb *= tint.a;
    gl_Position = viewProjection * _Transform * vec4(position, 0.0, 1.0);
}
#else
uniform sampler2D _MainTexture;
uniform float _Desaturate;
out vec4 pixel;

void main() {
    pixel = texture(_MainTexture, texel) * tint;
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), _Desaturate);
}
#endif
