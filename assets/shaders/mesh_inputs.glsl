layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color; // An sRGB tone, then how open the point is to ambient light.
layout(location = 4) in float channel;

uniform mat4 toClip;
