// A gradient from _Bottom through _Horizon to _Top, by the height that the eye looks at.
#include "Shaders/Pass"
#include "Shaders/FullScreen"

VARYING vec3 direction;

#ifdef VERTEX
void main() {
    gl_Position = FullScreenCorner();
    mat4 toWorld = inverse(viewProjection);
    vec4 near = toWorld * vec4(gl_Position.xy, -1.0, 1.0);
    vec4 ahead = toWorld * vec4(gl_Position.xy, 0.5, 1.0);
    direction = ahead.xyz / ahead.w - near.xyz / near.w;
}
#else
uniform vec4 _Top;
uniform vec4 _Horizon;
uniform vec4 _Bottom;
// As sines of the angle above level: where _Horizon lies, and how far from there _Top and _Bottom do.
uniform float _HorizonHeight;
uniform float _TopSpan;
uniform float _BottomSpan;
out vec4 pixel;

void main() {
    float height = normalize(direction).y - _HorizonHeight;
    vec3 sky = mix(_Horizon.rgb, _Top.rgb, smoothstep(0.0, _TopSpan, height));
    pixel = vec4(mix(sky, _Bottom.rgb, smoothstep(0.0, _BottomSpan, -height)), 1.0);
}
#endif
