in vec2 offset;
in vec3 colour;
flat in float softness;
out vec4 light;

void main()
{
    float inside = max(1.0 - dot(offset, offset), 0.0);
    float disc = smoothstep(0.0, 0.3, inside);
    float cloud = inside * inside * inside * inside;
    light = vec4(colour * mix(disc, cloud, softness), 0.0);
}
