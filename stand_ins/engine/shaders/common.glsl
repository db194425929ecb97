// The start of the strands' and the motes' vertex shaders. A scene follows it and defines
//
//     vec3 strandPoint(float along, vec4 seed)
//
// where `along` runs from 0 to 1 over a strand and `seed` is four numbers from 0 to 1 that tell
// strands apart. The camera looks at the origin from positive z and sees y from -1 to 1 there.

uniform float time;
uniform vec2 resolution;
uniform float eye_offset;
uniform int strand_count;

const float TAU = 6.2831853;
const float CAMERA_DISTANCE = 4.0;

// In linear light. EMBER is the accent #c94921.
const vec3 EMBER = vec3(0.584, 0.067, 0.015);
const vec3 GOLD = vec3(1.0, 0.42, 0.10);
const vec3 DUSK = vec3(0.06, 0.20, 0.42);

// An integer hash, so that every GPU draws the same picture.
vec4 random(int index)
{
    uvec4 bits = uint(index) * 4u + uvec4(1u, 2u, 3u, 4u);
    for (int pass = 0; pass < 3; ++pass)
        bits = (bits ^ (bits >> 15u)) * 2654435761u;
    return vec4(bits >> 8u) / 16777216.0;
}

vec2 circle(float angle)
{
    return vec2(cos(angle), sin(angle));
}

vec2 turn(vec2 point, float angle)
{
    vec2 to = circle(angle);
    return mat2(to.x, to.y, -to.y, to.x) * point;
}

// xy is the place in the picture, z how much the perspective enlarges things there.
vec3 project(vec3 point)
{
    float scale = CAMERA_DISTANCE / (CAMERA_DISTANCE - point.z);
    return vec3(point.xy * scale + vec2(eye_offset * (1.0 - scale), 0.0), scale);
}

vec4 toClip(vec2 place)
{
    return vec4(place * min(resolution.x, resolution.y) / resolution, 0.0, 1.0);
}

// More strands are each fainter, so that every quality is about as bright.
vec3 strandColour(vec4 seed)
{
    vec3 colour = seed.w < 0.1 ? DUSK : mix(EMBER, GOLD, pow(seed.w, 5.0));
    return colour * pow(160.0 / float(strand_count), 0.75);
}
