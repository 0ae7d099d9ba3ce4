"""What the content generators share: where the content folder is and how a
JSON document is written into it. Import it from a script in this folder
(the folder is on the import path when the script runs)."""

import json
import os

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content",
                                          "Resources"))


def asset(path):
    """A reference to the data asset at a resource path."""
    return {"asset": path}


def instance(path, position=None, rotation=None, name=None, ident=None, active=None, overrides=None):
    """A child that is a copy of the template at a resource path, placed at a local position
    (docs/content-format.md, "Instances"). overrides: {component type: {field: value}}, applied
    to the first component of that type on the copy's root."""
    node = {"instance": path}
    if name is not None:
        node["name"] = name
    if ident is not None:
        node["id"] = ident
    if active is not None:
        node["active"] = active
    transform = {}
    if position is not None:
        transform["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        transform["rotation"] = list(rotation)
    if transform:
        node["transform"] = transform
    if overrides:
        node["overrides"] = [{"type": t, "fields": f} for t, f in overrides.items()]
    return node


def prefixed(tree, prefix):
    """A copy of tree with every local id and reference prefixed (a segment holds copies of trees)."""
    if isinstance(tree, dict):
        out = {}
        for key, value in tree.items():
            if key in ("id", "ref") and isinstance(value, str):
                out[key] = prefix + value
            else:
                out[key] = prefixed(value, prefix)
        return out
    if isinstance(tree, list):
        return [prefixed(item, prefix) for item in tree]
    return tree


def write(relative, document, indent=1, resources=RESOURCES):
    """Writes document to <resources>/<relative>.json (folders made as needed);
    indent None writes it on one line."""
    path = os.path.join(resources, relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=indent)
        out.write("\n")


def read(relative, resources=RESOURCES):
    """The document at <resources>/<relative>.json."""
    with open(os.path.join(resources, relative + ".json"), encoding="utf-8") as source:
        return json.load(source)
