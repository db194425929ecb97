// Turns the gathered light into the colours of the screen.

uniform sampler2D light;
uniform float fade;

in vec2 place;
out vec4 pixel;

const vec3 NIGHT = vec3(0.0012, 0.0014, 0.0028);
const vec3 HEARTH = vec3(0.012, 0.003, 0.001);
const float EXPOSURE = 1.7;

void main()
{
    vec2 from_centre = place - 0.5;
    float vignette = 1.0 - 1.9 * dot(from_centre, from_centre);
    vec3 gathered = texture(light, place).rgb * EXPOSURE + HEARTH * vignette * vignette;
    vec3 exposed = NIGHT + gathered * vignette * fade * fade;

    // A little grain keeps the dark gradients free of bands.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(sqrt(exposed / (1.0 + exposed)) + grain / 255.0, 1.0);
}
