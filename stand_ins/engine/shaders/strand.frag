in float across;
in vec3 colour;
out vec4 light;

void main()
{
    float edge = 1.0 - across * across;
    float core = exp2(-48.0 * across * across);
    light = vec4(colour * (core + 0.12 * edge * edge), 0.0);
}
