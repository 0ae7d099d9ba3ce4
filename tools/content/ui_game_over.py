"""The game-over panel's template: the revive offer with its heart countdown,
and the game-over view; and the countdown's animation."""

from ui_animations import clip, one_state_controller, pop, shown_between
from ui_widgets import GOLD, GREEN, GREY, RED, SHADE, SOFT, WHITE, button, card, panel, rect, shape, text

ROOT = "UI/GameOver/"
COUNTDOWN_SECONDS = 5
# Dark enough behind the white count (contrast above 4.5:1).
HEART_FULL = [0.80, 0.12, 0.20, 1]
HEART_EMPTY = [0.28, 0.07, 0.11, 1]
VIDEO_ICON = [0.10, 0.10, 0.08, 1]


def countdown_clip():
    """The heart drains over the seconds, the count steps 5 to 1 and the heart beats on
    each second; the last frame tells the panel the offer ran out."""
    length = COUNTDOWN_SECONDS
    curves = [{"path": "Fill", "property": "fillAmount", "curve": [[0, 1, -1 / length, -1 / length],
                                                                   [length, 0, -1 / length, -1 / length]]}]
    for second in range(COUNTDOWN_SECONDS):
        curves.append({"path": "Count%d" % (COUNTDOWN_SECONDS - second), "property": "active",
                       "curve": shown_between(second, second + 1, length)})
    beat = []
    for second in range(COUNTDOWN_SECONDS):
        beat += [[second, 1, 0, 0], [second + 0.1, 1.12], [second + 0.3, 1, 0, 0]]
    beat.append([length, 1, 0, 0])
    curves += [{"path": "", "property": "localScale." + axis, "curve": beat} for axis in "xy"]
    clip(ROOT + "HeartCountdown", length, curves, events=[(length, "OnAnimationDone")])
    one_state_controller(ROOT + "HeartController", "Countdown", ROOT + "HeartCountdown")


def pop_in():
    clip(ROOT + "CardPopIn", 0.3, pop("", 0.3))
    one_state_controller(ROOT + "CardController", "PopIn", ROOT + "CardPopIn")


def heart():
    counts = [dict(text("Count%d" % n, str(n), 150, WHITE, (0, 10), box=(300, 200)), active=n == COUNTDOWN_SECONDS)
              for n in range(COUNTDOWN_SECONDS, 0, -1)]
    return {"name": "Heart", "id": "heart", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (340, 340), (0, 130)),
        {"type": "Animator", "id": "reviveAnimator", "fields": {"controller": {"asset": ROOT + "HeartController"}}},
        {"type": "ReviveHeartAnimator", "fields": {"heartAnimDone": {"calls": [
            {"target": {"ref": "panel"}, "method": "ReviveAnimDone"}]}}}], "children": [
        {"name": "Back", "components": [stretch_rect(), shape(HEART_EMPTY, sprite="UI/Sprites/Heart")]},
        {"name": "Fill", "components": [stretch_rect(), {"type": "Image", "fields": {
            "color": HEART_FULL, "raycastTarget": False, "sprite": {"asset": "UI/Sprites/Heart"},
            "type": "Filled", "fillMethod": "Vertical", "fillOrigin": "Bottom", "fillAmount": 1}}]},
    ] + counts}


def stretch_rect():
    return rect((0, 0), (1, 1), (0, 0))


def revive_button():
    node = button("Revive", "REVIVE", GREEN, (0, -200), "reviveButton")
    label = node["children"][0]["children"][0]
    label["components"][0] = rect((0, 0), (1, 1), (-120, 0), (60, 0))
    node["children"][0]["children"].append({"name": "Video Icon", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (84, 84), (-170, 0)), shape(VIDEO_ICON, sprite="UI/Sprites/Play")]})
    return node


def screens():
    countdown_clip()
    pop_in()
    document = panel("GameOverPanel", {
        "revive": {"ref": "reviveView"}, "gameOver": {"ref": "gameOverView"},
        "reviveAnimator": {"ref": "reviveAnimator"}, "reviveButton": {"ref": "reviveButton"},
        "noThanksButton": {"ref": "noThanksButton"}, "retryButton": {"ref": "retryButton"}}, [card(1180, [
            {"name": "Revive View", "id": "reviveView", "components": [stretch_rect()], "children": [
                text("Title", "SECOND CHANCE?", 92, WHITE, (0, 450), box=(880, 140)),
                heart(),
                revive_button(),
                button("No Thanks", "NO THANKS", GREY, (0, -400), "noThanksButton", width=520,
                       label_color=WHITE),
            ]},
            {"name": "Game Over View", "id": "gameOverView", "components": [stretch_rect()], "children": [
                text("Title", "GAME OVER", 110, RED, (0, 300), box=(880, 160)),
                text("Line", "Your pile is gone. Try again!", 52, SOFT, (0, 110)),
                button("Retry", "RETRY", GOLD, (0, -160), "retryButton"),
            ]},
        ])], backdrop=SHADE)
    root = document["template"]
    root["components"][-1]["id"] = "panel"
    card_node = root["children"][0]
    card_node["components"].append({"type": "Animator", "fields": {"controller": {"asset": ROOT + "CardController"}}})
    yield "GameOverPanel", document
