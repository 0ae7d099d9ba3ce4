"""The soft money bill that the remote switch for fluffy money puts on the
money models: a puffy cushion in the unit box of the flat bill (so every bill
part's scale fits it), thick in the middle and pinched to a seam all round,
its sides bulging a little like a stuffed pillow. fluffed() adds the
MeshReplacer that swaps it in to an object of a bill part."""

from content_json import asset, write

MESH = "Pile/Meshes/FluffyBill"
SEGMENTS = 12  # quads per side of each face
SIDE_BULGE = 0.06  # how far the middle of each side swells past the flat bill
PUFF = 0.35  # thickness profile: lower keeps the cushion full closer to the seam


def _surface_point(u, v, up):
    """(x, y, z) of the cushion's top (up) or bottom face at grid coordinates u, v in [-1, 1]."""
    x = 0.5 * u * (1 + SIDE_BULGE * (1 - v * v))
    z = 0.5 * v * (1 + SIDE_BULGE * (1 - u * u))
    height = 0.5 * max(0.0, (1 - u ** 4) * (1 - v ** 4)) ** PUFF
    return [round(x, 4), round(height if up else -height, 4), round(z, 4)]


def mesh_fields():
    """The cushion as authored streams: two faces meeting at the seam, each its own vertices
    (so the seam stays crisp), front faces by the right-hand rule."""
    positions, indices = [], []
    row = SEGMENTS + 1
    for up in (True, False):
        first = len(positions)
        for j in range(row):
            for i in range(row):
                positions.append(_surface_point(-1 + 2 * i / SEGMENTS, -1 + 2 * j / SEGMENTS, up))
        for j in range(SEGMENTS):
            for i in range(SEGMENTS):
                a = first + j * row + i
                b, c, d = a + row, a + 1, a + row + 1  # b along z, c along x
                quad = [a, b, c, c, b, d] if up else [a, c, b, c, d, b]
                indices += quad
    return {"primitive": "Streams", "positions": positions, "indices": indices}


def write_mesh():
    write(MESH, {"asset": "MeshAsset", "fields": mesh_fields()})


def replacer():
    return {"type": "MeshReplacer", "fields": {"mesh": asset(MESH)}}


def fluffed(obj):
    """obj (a bill part's node) with the MeshReplacer added to its components."""
    obj.setdefault("components", []).append(replacer())
    return obj
