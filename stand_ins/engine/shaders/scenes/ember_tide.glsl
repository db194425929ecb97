// Three veils of strands that roll across the picture and twist about themselves.
vec3 strandPoint(float along, vec4 seed)
{
    float veil = floor(seed.x * 3.0);
    float x = mix(-2.5, 2.5, along);

    vec2 spine = vec2(0.34 * sin(1.25 * x - 0.6 * time + 0.9 * veil)
                          + 0.1 * sin(2.3 * x + 0.4 * time + 2.0 * veil) + 0.13 * x,
                      0.45 * sin(0.8 * x + 2.1 * veil));
    vec2 in_veil = vec2(seed.y - 0.5, 0.06 * sin(TAU * seed.z + 2.0 * x + time));
    float twist = (1.0 + 0.2 * veil) * x - 0.45 * time + 2.0 * veil;
    return vec3(x, spine + turn(in_veil, twist) * (0.5 + 0.14 * veil));
}
