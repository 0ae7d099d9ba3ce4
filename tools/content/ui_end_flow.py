"""The end-of-level panel's template and its animations. While the runner still
climbs the finish only the earnings plate (top) and the multiplier badge show,
so the world stays in view; the multiplier game, the "LEVEL COMPLETE" banner,
the cash with its piggy bank, the net worth and the leaderboard follow."""

import ui_item_offer
import ui_collectibles
import ui_gifts
import ui_multipliers
from ui_widgets import CARD, DARK_TEXT, GOLD, GREEN, SOFT, WHITE, button, rect, shape, stretch, text

RES = "UI/EndFlow/"
PIGGY = [0.98, 0.58, 0.72, 1]
ROW = [0.17, 0.20, 0.30, 1]
ROWS = 9                      # eight generated players around the player's row
PLAYER_ROW = ROWS // 2
ROW_STEP = 76


# ---- Animations ---------------------------------------------------------------------------------

def _curve(path, prop, keys):
    return {"path": path, "property": prop, "curve": [[t, v, 0, 0] for t, v in keys]}


def _scale(path, keys):
    return [_curve(path, "localScale.x", keys), _curve(path, "localScale.y", keys)]


def _clip(length, curves, loop=False):
    return {"asset": "AnimationClip", "fields": {"length": length, "loop": loop, "curves": curves}}


def _state(name, clip, transitions=()):
    return {"name": name, "clip": {"asset": RES + clip}, "transitions": list(transitions)}


def _after(destination):
    return {"destination": destination, "hasExitTime": True, "exitTime": 1, "duration": 0}


def _on(parameter, destination, mode="If", threshold=0):
    return {"destination": destination, "duration": 0, "canTransitionToSelf": True,
            "conditions": [{"parameter": parameter, "mode": mode, "threshold": threshold}]}


def _controller(parameters, default, states, any_state=()):
    return {"asset": "AnimatorController", "fields": {
        "parameters": [{"name": n, "type": t} for n, t in parameters],
        "layers": [{"name": "Base Layer", "defaultState": default, "states": states,
                    "anyStateTransitions": list(any_state)}]}}


POP_IN = [(0, 0.4), (0.18, 1.08), (0.3, 1)]


def assets():
    yield RES + "PopIn", _clip(0.3, _scale("", POP_IN))
    yield RES + "Rest", _clip(0.1, _scale("", [(0, 1), (0.1, 1)]))
    yield RES + "CountPulse", _clip(0.35, _scale("", [(0, 1), (0.12, 1.3), (0.35, 1)]))
    yield RES + "BadgeHidden", _clip(0.1, _scale("", [(0, 0), (0.1, 0)]))
    yield RES + "PiggyFill", _clip(0.3, _scale("Body", [(0, 1), (0.15, 1.15), (0.3, 1)]), loop=True)
    yield RES + "PiggyRest", _clip(0.1, _scale("Body", [(0, 1), (0.1, 1)]))
    yield RES + "BoardHidden", _clip(0.1, _scale("", [(0, 0), (0.1, 0)]))
    yield RES + "BoardPopout", _clip(0.25, _scale("", POP_IN[:1] + [(0.15, 1.06), (0.25, 1)]))
    yield RES + "BoardRoll", _clip(0.5, [_curve("Viewport/Rows", "anchoredPosition.y",
                                                [(0, -2 * ROW_STEP), (0.5, 0)])])
    yield RES + "BoardPopin", _clip(0.4, _scale("Viewport/Rows/You", [(0, 1), (0.15, 1.12), (0.4, 1)]))
    # Counters pop in when they show and pulse on "multiply".
    yield RES + "Counter", _controller([("multiply", "Trigger")], "PopIn", [
        _state("PopIn", "PopIn", [_after("Idle")]), _state("Idle", "Rest"), _state("Pulse", "CountPulse",
                                                                                  [_after("Idle")])],
        [_on("multiply", "Pulse")])
    # Blocks that only pop in.
    yield RES + "Block", _controller([], "PopIn", [_state("PopIn", "PopIn", [_after("Idle")]),
                                                   _state("Idle", "Rest")])
    # The multiplier badge shows once a token is collected, popping in.
    yield RES + "Badge", _controller([("multiplier", "Int")], "Hidden", [
        _state("Hidden", "BadgeHidden", [_on("multiplier", "PopIn", "Greater", 0)]),
        _state("PopIn", "PopIn", [_after("Idle")]),
        _state("Idle", "Rest", [_on("multiplier", "Hidden", "Less", 1)])])
    yield RES + "Piggy", _controller([("fill", "Bool")], "Rest", [
        _state("Rest", "PiggyRest", [_on("fill", "Fill")]), _state("Fill", "PiggyFill", [_on("fill", "Rest", "IfNot")])])
    yield RES + "Leaderboard", _controller([("popout", "Trigger"), ("roll", "Trigger"), ("popin", "Trigger")],
                                           "Hidden", [_state("Hidden", "BoardHidden"), _state("Out", "BoardPopout"),
                                                      _state("Roll", "BoardRoll"), _state("In", "BoardPopin")],
                                           [_on("popout", "Out"), _on("roll", "Roll"), _on("popin", "In")])


def _animator(controller, ident=None):
    component = {"type": "Animator", "fields": {"controller": {"asset": RES + controller}}}
    if ident:
        component["id"] = ident
    return component


# ---- Blocks -------------------------------------------------------------------------------------

def _fit(node, largest, smallest=36):
    node["components"][1]["fields"].update({"bestFit": True, "bestFitMaxSize": largest, "bestFitMinSize": smallest,
                                            "wrap": False})
    return node


def _plate(name, ident, y, size, component, children, active=True):
    return {"name": name, "id": ident + "Object", "active": active,
            "components": [rect((0.5, 0.5), (0.5, 0.5), size, (0, y)), shape(CARD, rounded=True),
                           _animator("Counter", ident + "Animator"), component],
            "children": children}


def _counter(type_name, name, ident, y, children, extra=None, active=True):
    fields = {"text": {"ref": ident + "Text"}, "animator": {"ref": ident + "Animator"}}
    fields.update(extra or {})
    return _plate(name, ident, y, (720, 210), {"type": type_name, "id": ident, "fields": fields}, children,
                  active)


def _coin(x):
    return {"name": "Coin", "components": [rect((0.5, 0.5), (0.5, 0.5), (130, 130), (x, 0)),
                                           shape(GOLD, sprite="UI/Sprites/Coin")]}


def _piggy(x):
    return {"name": "Piggy Bank", "components": [rect((0.5, 0.5), (0.5, 0.5), (160, 160), (x, 0)),
                                                 _animator("Piggy", "piggyBank")],
            "children": [{"name": "Body", "components": [stretch(), shape(PIGGY, sprite="UI/Sprites/Disc")],
                          "children": [
                              {"name": "Slot", "components": [rect((0.5, 0.5), (0.5, 0.5), (70, 16), (0, 48)),
                                                              shape(DARK_TEXT, rounded=False)]},
                              {"name": "Snout", "components": [rect((0.5, 0.5), (0.5, 0.5), (56, 40), (40, -10)),
                                                               shape([0.9, 0.42, 0.58, 1], sprite="UI/Sprites/Disc")]},
                          ]}]}


def _income():
    return _counter("GameDoneIncome", "Income", "income", 700, [
        _coin(-270), _fit(text("Amount", "0", 120, WHITE, (60, 0), box=(500, 170), ident="incomeText"), 120)])


def _cash():
    return _counter("GameDoneNetWorth", "Cash", "cash", 170, [
        _piggy(-260), _fit(text("Amount", "0", 104, WHITE, (60, 0), box=(500, 170), ident="cashText"), 104)],
        extra={"piggyBank": {"ref": "piggyBank"}}, active=False)


def _net_worth():
    return _counter("GameDoneIncome", "Net Worth", "netWorth", 700, [
        text("Label", "NET WORTH", 44, SOFT, (0, 62), box=(660, 60)),
        _fit(text("Amount", "0", 96, GOLD, (0, -22), box=(660, 120), ident="netWorthText"), 96)], active=False)


def _multiplier_badge():
    return {"name": "Multiplier", "id": "multiplier",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (240, 110), (0, 535)), shape(GOLD, rounded=True),
                           _animator("Badge", "multiAnimator")],
            "children": [text("Label", "", 72, DARK_TEXT, (0, 0), box=(220, 100), ident="multiText")]}


def _complete():
    return {"name": "Complete", "id": "complete", "active": False,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (900, 170), (0, 400)), shape(CARD, rounded=True),
                           _animator("Block")],
            "children": [_fit(text("Title", "LEVEL COMPLETE", 96, GOLD, (0, 0), box=(860, 150)), 96)]}


def _row(index):
    player = index == PLAYER_ROW
    name = "You" if player else "Player %d" % index
    ident = "row%d" % index
    colour, ink = (GOLD, DARK_TEXT) if player else (ROW, WHITE)
    return {"name": name,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (860, 68), (0, ROW_STEP * (PLAYER_ROW - index))),
                           shape(colour, rounded=True),
                           {"type": "LeaderboardPlayer", "id": ident, "fields": {
                               "standing": {"ref": ident + "Standing"}, "gamerTag": {"ref": ident + "Tag"},
                               "networth": {"ref": ident + "Networth"}}}],
            "children": [
                _fit(text("Standing", "#0", 44, ink, (-330, 0), box=(170, 70), ident=ident + "Standing",
                          alignment="MiddleLeft"), 44, 24),
                _fit(text("Name", "", 44, ink, (-20, 0), box=(420, 70), ident=ident + "Tag", alignment="MiddleLeft"),
                     44, 24),
                _fit(text("Net Worth", "0", 44, ink, (300, 0), box=(220, 70), ident=ident + "Networth",
                          alignment="MiddleRight"), 44, 20)]}


def _leaderboard():
    others = [{"ref": "row%d" % i} for i in range(ROWS) if i != PLAYER_ROW]
    return {"name": "Leaderboard", "id": "leaderboardObject", "active": False,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (940, 1040), (0, -350)), shape(CARD, rounded=True),
                           _animator("Leaderboard"),
                           {"type": "GameDoneLeaderboard", "id": "leaderboard", "fields": {
                               "humanPlayers": [{"ref": "row%d" % PLAYER_ROW}], "otherPlayers": others,
                               "nextButton": {"ref": "leaderboardNext"}}}],
            "children": [
                text("Title", "LEADERBOARD", 64, GOLD, (0, 455), box=(860, 90)),
                # The rows roll inside a clipped viewport, clear of the title and the button.
                {"name": "Viewport", "components": [rect((0.5, 0.5), (0.5, 0.5), (900, 700), (0, 0)),
                                                    {"type": "RectClip"}],
                 "children": [{"name": "Rows", "components": [rect((0.5, 0.5), (0.5, 0.5), (900, 700), (0, 0))],
                               "children": [_row(i) for i in range(ROWS)]}]},
                button("Next", "NEXT", GREEN, (0, -440), "leaderboardNext", width=520),
            ]}


def screens():
    fields = {
        "income": {"ref": "income"}, "cash": {"ref": "cash"}, "netWorth": {"ref": "netWorth"},
        "multiplier": {"ref": "multiplier"}, "complete": {"ref": "complete"},
        "multiAnimator": {"ref": "multiAnimator"}, "multiText": {"ref": "multiText"},
        "extraMultiplier": {"ref": "extraMultiplier"}, "bonusMultiplier": {"ref": "bonusMultiplier"},
        "bonusLevelRv": {"ref": "bonusLevelRv"}, "leaderboard": {"ref": "leaderboard"},
        "buyItemScreen": {"ref": "buyItemScreen"},
        "collectibles": {"ref": "collectibles"},
        "getGiftScreen": {"ref": "giftScreen"},
        "multipliersCollected": {"asset": "Values/MultipliersCollected"}, "wealth": {"asset": "Values/Earnings"},
        "currentLevelType": {"asset": "Values/CurrentLevelType"},
        "bonusMoneyPileCount": {"asset": "Values/BonusMoneyPileCount"},
        "bankSfx": {"asset": "Audio/Sfx/bank"},
    }
    # The item offer is drawn first: its dimming lies under the counters.
    children = [ui_item_offer.item_offer(), _income(), _multiplier_badge(), _complete(), _cash(), _net_worth(),
                ui_multipliers.extra_multiplier(), ui_multipliers.bonus_multiplier(),
                ui_multipliers.bonus_level_rv(), _leaderboard(), ui_collectibles.end_flow_block(),
                ui_gifts.get_gift_screen()]
    yield "GameDonePanel", {"template": {"name": "GameDonePanel",
                                         "components": [stretch(), {"type": "GameDonePanel", "fields": fields}],
                                         "children": children}}
