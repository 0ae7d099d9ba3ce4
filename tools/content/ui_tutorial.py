"""The template of the tutorial overlay (UITutorial): a message on a dark plate, and the highlight,
a gold ring whose hole is the one clear spot of a dimmed screen. The dimming is a child of the ring
(a square with a round hole, and four wide bands around it), so it follows the ring to any point of
the screen; the marker that places the message above the highlight is a child of the ring too.
Everything starts hidden: the overlay's own operations show the parts."""

from ui_animations import clip, one_state_controller
from ui_widgets import GOLD, WHITE, node, panel, rect, shape, stretch

ROOT = "UI/Tutorial/"
DIM = [0.02, 0.03, 0.06, 0.72]
PLATE = [0.06, 0.08, 0.14, 0.94]
CIRCLE = 360  # the ring's outer size; its hole is clear
REACH = 4000  # how far the dimming reaches past the ring: beyond any screen, wherever the ring is
MESSAGE = (860, 170)
GAP = 40  # between the ring and a message above it
PULSE_SECONDS = 1.2


def animations():
    # The ring breathes while it shows, so the eye finds it.
    keys = [[0, 1, 0, 0], [PULSE_SECONDS / 2, 1.08, 0, 0], [PULSE_SECONDS, 1, 0, 0]]
    clip(ROOT + "RingPulse", PULSE_SECONDS,
         [{"path": "", "property": "localScale." + axis, "curve": keys} for axis in "xy"], loop=True)
    one_state_controller(ROOT + "RingPulseController", "Pulse", ROOT + "RingPulse")


def band(name, anchor, pivot, size):
    """A plain dim band from one edge of the ring's square outwards."""
    return node(name, [rect(anchor, anchor, size, pivot=pivot), shape(DIM)])


def highlight():
    background = node("Highlight Background", [stretch()], [
        node("Hole", [stretch(), shape(DIM, sprite="UI/Sprites/Hole")]),
        band("Above", (0.5, 1), (0.5, 0), (2 * REACH, REACH)),
        band("Below", (0.5, 0), (0.5, 1), (2 * REACH, REACH)),
        band("Left", (0, 0.5), (1, 0.5), (REACH, CIRCLE)),
        band("Right", (1, 0.5), (0, 0.5), (REACH, CIRCLE)),
    ], ident="highlightBackground", active=False)
    ring = node("Ring", [stretch(), shape(GOLD, sprite="UI/Sprites/Ring"),
                         {"type": "Animator", "fields": {"controller": {"asset": ROOT + "RingPulseController"}}}])
    above = node("Message Above", [rect((0.5, 1), (0.5, 1), (10, 10), (0, GAP + MESSAGE[1] / 2))],
                 ident="aboveMaskPosition")
    return node("Highlight Circle", [rect((0.5, 0.5), (0.5, 0.5), (CIRCLE, CIRCLE))], [background, ring, above],
                ident="highlightCircle", active=False)


def message():
    return node("Message", [
        rect((0.5, 1), (0.5, 1), MESSAGE, (0, -470)), shape(PLATE, rounded=True),
        {"type": "Text", "id": "message", "fields": {"text": "", "fontSize": 64, "color": WHITE,
                                                     "alignment": "MiddleCenter"}}], active=False)


def tutorial():
    document = panel("UITutorial", {
        "canvasRect": {"ref": "canvasRect"}, "highlightCircle": {"ref": "highlightCircle"},
        "highlightBackground": {"ref": "highlightBackground"}, "message": {"ref": "message"},
        "aboveMaskPosition": {"ref": "aboveMaskPosition"}, "topMessagePosition": {"ref": "topMessagePosition"},
    }, [
        highlight(),
        node("Message On Top", [rect((0.5, 1), (0.5, 1), (10, 10), (0, -470))], ident="topMessagePosition"),
        message(),
    ])
    document["template"]["components"][0]["id"] = "canvasRect"
    return document


def screens():
    animations()
    yield "UITutorial", tutorial()
