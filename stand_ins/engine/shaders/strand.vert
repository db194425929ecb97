// One instance is one strand: a ribbon that faces the camera.

uniform int segments;

out float across;
out vec3 colour;

const float HALF_WIDTH = 0.011;

void main()
{
    vec4 seed = random(gl_InstanceID);
    float along = float(gl_VertexID / 2) / float(segments);
    across = float(gl_VertexID % 2) * 2.0 - 1.0;

    vec3 here = project(strandPoint(along, seed));
    vec2 heading = normalize(project(strandPoint(along + 0.004, seed)).xy - here.xy + 1e-7);

    // Away from the plane of focus a strand is wider and dimmer.
    float blur = 1.0 + 2.5 * abs(here.z - 1.05);
    gl_Position = toClip(here.xy + vec2(-heading.y, heading.x) * across * HALF_WIDTH * blur);

    vec4 glint_seed = random(gl_InstanceID + 4096);
    float wave = sin(TAU * (2.0 * along + glint_seed.x - time * (0.2 + 0.25 * glint_seed.y)));
    float glint = pow(max(wave, 1e-3), 70.0);
    float ends = smoothstep(0.0, 0.15, along) * smoothstep(0.0, 0.08, 1.0 - along);
    vec3 base = strandColour(seed);
    vec3 glow = base * (0.07 + 0.45 * pow(glint_seed.z, 3.0));
    vec3 spark = (base + base.r * vec3(1.0, 0.7, 0.4)) * glint * 3.5 * pow(glint_seed.w, 3.0);
    colour = (glow + spark) * ends * here.z * here.z / blur;
}
