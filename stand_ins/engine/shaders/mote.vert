// One instance is one mote that drifts along a strand: mostly sparks, some discs out of focus, and
// a few clouds of haze that make the strands glow.

out vec2 offset;
out vec3 colour;
flat out float softness;

const int HAZE_EVERY = 20;

void main()
{
    vec4 strand = random(gl_InstanceID % strand_count);
    vec4 seed = random(gl_InstanceID + 8192);
    vec4 scatter = random(gl_InstanceID + 16384);
    float along = fract(seed.x + time * (0.015 + 0.03 * seed.y));
    vec3 drift = (scatter.xyz - 0.5) * (0.04 + 1.5 * pow(scatter.w, 4.0));
    bool haze = gl_InstanceID % HAZE_EVERY == 0;
    vec3 centre = project(strandPoint(along, strand) + (haze ? vec3(0.0) : drift));

    float radius;
    if (haze) {
        radius = 0.5;
        softness = 1.0;
        colour = 0.03 * strandColour(vec4(0.5));
    } else {
        float disc = pow(seed.z, 24.0);
        float twinkle = 0.5 + 0.5 * sin(TAU * (seed.w + time * (0.3 + seed.y)));
        radius = 0.004 + 0.005 * seed.z + 0.05 * disc;
        softness = 1.0 - smoothstep(0.0, 0.3, disc);
        colour = strandColour(vec4(sqrt(strand.w))) * (0.15 + 5.0 * pow(twinkle, 3.0))
                 / (1.0 + 90.0 * disc);
    }
    colour *= smoothstep(0.0, 0.1, min(along, 1.0 - along));

    offset = vec2(gl_VertexID % 2, gl_VertexID / 2) * 2.0 - 1.0;
    gl_Position = toClip(centre.xy + offset * radius * centre.z);
}
