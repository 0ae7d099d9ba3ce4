"""Renders a model made of unit primitives into a small picture with a 3D look
(ray cast, lit from above, with a soft ground shadow), for icon sprites that
match their 3D models. Only the standard library: content is generated on any
machine with python3.

A part is (mesh, colour, unlit, position, scale, rotation): mesh one of "Box",
"Sphere", "Cylinder", "Cone" as in Worlds/Meshes (unit size, centred, the
cone's apex up), colour [r, g, b] in 0..1, rotation Euler degrees [x, y, z]
applied z, then x, then y, as the content's transforms are."""

import math

from png_image import png_rgba

LIGHT = (-0.45, 0.8, 0.4)
YAW = 35.0     # the camera looks at the front (+z) from the right
PITCH = 22.0   # and from above


def _normalised(v):
    length = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / length, v[1] / length, v[2] / length)


def _rotation(degrees):
    """The 3x3 matrix of Euler degrees applied z, then x, then y (rows)."""
    x, y, z = (math.radians(a) for a in degrees)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = ((cz, -sz, 0), (sz, cz, 0), (0, 0, 1))
    rx = ((1, 0, 0), (0, cx, -sx), (0, sx, cx))
    ry = ((cy, 0, sy), (0, 1, 0), (-sy, 0, cy))

    def mul(a, b):
        return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))
    return mul(ry, mul(rx, rz))


def _apply(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3))


def _apply_transposed(m, v):
    return tuple(m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2] for i in range(3))


def _hit_box(o, d):
    near, far, axis, sign = -1e30, 1e30, 0, 1.0
    for i in range(3):
        if abs(d[i]) < 1e-12:
            if abs(o[i]) > 0.5:
                return None
            continue
        t1, t2 = (-0.5 - o[i]) / d[i], (0.5 - o[i]) / d[i]
        s = -1.0
        if t1 > t2:
            t1, t2, s = t2, t1, 1.0
        if t1 > near:
            near, axis, sign = t1, i, s
        far = min(far, t2)
        if near > far:
            return None
    if far < 0:
        return None
    n = [0.0, 0.0, 0.0]
    n[axis] = sign
    return near, tuple(n)


def _hit_sphere(o, d):
    a = d[0] * d[0] + d[1] * d[1] + d[2] * d[2]
    b = 2 * (o[0] * d[0] + o[1] * d[1] + o[2] * d[2])
    c = o[0] * o[0] + o[1] * o[1] + o[2] * o[2] - 0.25
    disc = b * b - 4 * a * c
    if disc < 0:
        return None
    t = (-b - math.sqrt(disc)) / (2 * a)
    p = tuple(o[i] + t * d[i] for i in range(3))
    return t, p


def _hit_round(o, d, radius_at, slope):
    """The side of a cylinder (slope 0) or of the cone, then its caps; radius_at(y) for y in [-0.5, 0.5]."""
    best = None
    # Side: x^2 + z^2 = (r0 + k y)^2 with r(y) = r0 + k y.
    r0, k = radius_at(0.0), slope
    a = d[0] * d[0] + d[2] * d[2] - k * k * d[1] * d[1]
    b = 2 * (o[0] * d[0] + o[2] * d[2] - (r0 + k * o[1]) * k * d[1])
    c = o[0] * o[0] + o[2] * o[2] - (r0 + k * o[1]) ** 2
    if abs(a) > 1e-12:
        disc = b * b - 4 * a * c
        if disc >= 0:
            root = math.sqrt(disc)
            for t in sorted(((-b - root) / (2 * a), (-b + root) / (2 * a))):
                y = o[1] + t * d[1]
                if -0.5 <= y <= 0.5 and radius_at(y) >= 0:
                    x, z = o[0] + t * d[0], o[2] + t * d[2]
                    best = (t, (x, -k * radius_at(y), z))
                    break
    for y, ny in ((0.5, 1.0), (-0.5, -1.0)):
        if abs(d[1]) < 1e-12 or radius_at(y) <= 0:
            continue
        t = (y - o[1]) / d[1]
        x, z = o[0] + t * d[0], o[2] + t * d[2]
        if x * x + z * z <= radius_at(y) ** 2 and (best is None or t < best[0]):
            best = (t, (0.0, ny, 0.0))
    return best


def _hit_cylinder(o, d):
    return _hit_round(o, d, lambda y: 0.5, 0.0)


def _hit_cone(o, d):
    return _hit_round(o, d, lambda y: 0.5 * (0.5 - y), -0.5)


HITS = {"Box": _hit_box, "Sphere": _hit_sphere, "Cylinder": _hit_cylinder, "Cone": _hit_cone}


class _Part:
    def __init__(self, mesh, colour, unlit, position, scale, rotation):
        self.hit = HITS[mesh]
        self.colour = colour
        self.unlit = unlit
        self.position = position
        self.scale = scale
        self.rotation = _rotation(rotation or (0, 0, 0))
        self.radius = 0.5 * math.sqrt(sum(s * s for s in scale))  # a bounding sphere

    def corners(self):
        for cx in (-0.5, 0.5):
            for cy in (-0.5, 0.5):
                for cz in (-0.5, 0.5):
                    local = (cx * self.scale[0], cy * self.scale[1], cz * self.scale[2])
                    yield tuple(a + b for a, b in zip(_apply(self.rotation, local), self.position))

    def intersect(self, origin, direction):
        rel = tuple(origin[i] - self.position[i] for i in range(3))
        # Bounding sphere first: most rays miss most parts.
        along = sum(rel[i] * direction[i] for i in range(3))
        closest = sum((rel[i] - along * direction[i]) ** 2 for i in range(3))
        if closest > self.radius * self.radius:
            return None
        o = tuple(c / s for c, s in zip(_apply_transposed(self.rotation, rel), self.scale))
        d = tuple(c / s for c, s in zip(_apply_transposed(self.rotation, direction), self.scale))
        hit = self.hit(o, d)
        if hit is None or hit[0] < 0:
            return None
        t, n = hit
        world_normal = _normalised(_apply(self.rotation, tuple(c / s for c, s in zip(n, self.scale))))
        return t, world_normal


def render(parts, size, samples=2):
    """PNG bytes of the model, size x size pixels, framed to fill the picture."""
    model = [_Part(*part) for part in parts]
    yaw, pitch = math.radians(YAW), math.radians(PITCH)
    back = (math.sin(yaw) * math.cos(pitch), math.sin(pitch), math.cos(yaw) * math.cos(pitch))  # towards the camera
    right = _normalised((back[2], 0.0, -back[0]))
    up = (back[1] * right[2] - back[2] * right[1], back[2] * right[0] - back[0] * right[2],
          back[0] * right[1] - back[1] * right[0])
    view = tuple(-c for c in back)
    light = _normalised(LIGHT)

    points = [c for part in model for c in part.corners()]
    low_y = min(p[1] for p in points)
    xs = [sum(p[i] * right[i] for i in range(3)) for p in points]
    ys = [sum(p[i] * up[i] for i in range(3)) for p in points]
    centre_x, centre_y = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    half = max(max(xs) - min(xs), max(ys) - min(ys)) / 2 * 1.12
    footprint = max(max(abs(p[0]) for p in points), max(abs(p[2]) for p in points))

    def shade(sx, sy):
        """(r, g, b, a) in 0..1 of the ray through the picture point (sx, sy) in [-1, 1]."""
        base = tuple(right[i] * (centre_x + sx * half) + up[i] * (centre_y + sy * half) + back[i] * 50.0
                     for i in range(3))
        nearest = None
        for part in model:
            hit = part.intersect(base, view)
            if hit and (nearest is None or hit[0] < nearest[0]):
                nearest = (hit[0], hit[1], part)
        if nearest is None:
            # The ground shadow: a soft disc under the model.
            if abs(view[1]) < 1e-9:
                return (0, 0, 0, 0)
            t = (low_y - base[1]) / view[1]
            gx, gz = base[0] + t * view[0], base[2] + t * view[2]
            r = math.sqrt(gx * gx + gz * gz) / (footprint * 1.1)
            return (0.0, 0.0, 0.0, 0.3 * (1 - r * r)) if r < 1 else (0, 0, 0, 0)
        _, normal, part = nearest
        if part.unlit:
            return tuple(part.colour) + (1.0,)
        diffuse = max(0.0, sum(normal[i] * light[i] for i in range(3)))
        facing = max(0.0, sum(normal[i] * back[i] for i in range(3)))
        rim = 0.22 * (1 - facing) ** 2
        lit = 0.5 + 0.6 * diffuse
        return tuple(min(1.0, c * lit + rim) for c in part.colour) + (1.0,)

    def pixel(column, row):
        total = [0.0, 0.0, 0.0, 0.0]
        for j in range(samples):
            for i in range(samples):
                sx = ((column + (i + 0.5) / samples) / size) * 2 - 1
                sy = 1 - ((row + (j + 0.5) / samples) / size) * 2
                r, g, b, a = shade(sx, sy)
                total = [total[0] + r * a, total[1] + g * a, total[2] + b * a, total[3] + a]
        alpha = total[3] / (samples * samples)
        if alpha <= 0:
            return (0, 0, 0, 0)
        colour = [c / total[3] for c in total[:3]]
        return tuple(round(255 * min(1.0, c)) for c in colour) + (round(255 * alpha),)

    return png_rgba(size, size, pixel)
