// A rope of strands, tied into a trefoil knot that turns slowly.
vec3 strandPoint(float along, vec4 seed)
{
    float angle = TAU * (seed.x + 0.6 * along);

    vec2 in_rope = circle(TAU * seed.y + 2.0 * angle + 0.5 * time) * (0.03 + 0.11 * seed.z);
    vec2 spine = 0.27 * circle(-angle) + 0.56 * circle(2.0 * angle);
    vec2 outward = normalize(1.12 * circle(2.0 * angle) - 0.27 * circle(-angle));
    vec3 point = vec3(spine + outward * in_rope.x, 0.3 * sin(3.0 * angle) + in_rope.y);

    point.xy = turn(point.xy, 0.16 * time);
    point.yz = turn(point.yz, 0.25);
    point.xz = turn(point.xz, 0.24 * time - 0.4);
    return point * (0.86 + 0.02 * time);
}
