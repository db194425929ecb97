// Strands that rise as a twisted trunk, arch outward and hang down, swaying.
vec3 strandPoint(float along, vec4 seed)
{
    float reach = 0.3 + 1.15 * sqrt(seed.y);
    float height = 1.6 - 0.35 * seed.y + 0.15 * seed.z;
    float arch = along * (2.25 + 0.6 * seed.z);

    float roots = 0.3 * exp(-14.0 * along);
    float radius = 0.06 * reach + roots + reach * pow(smoothstep(0.1, 1.1, along), 1.25);
    float bearing = TAU * seed.x + 0.2 * time - 3.0 * exp(-4.0 * along);
    vec2 around = circle(bearing) * radius;
    around.x += 0.07 * along * along * sin(1.4 * time - 3.0 * along + 2.0 * seed.z);

    vec3 point = vec3(around.x, height * sin(arch) - 0.98, 0.7 * around.y);
    point.yz = turn(point.yz, 0.1);
    return point;
}
