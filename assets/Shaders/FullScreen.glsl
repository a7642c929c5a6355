// One triangle that covers the target, on the far plane.
#ifdef VERTEX
vec4 FullScreenCorner() {
    return vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
}
#endif
