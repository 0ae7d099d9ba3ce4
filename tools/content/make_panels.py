#!/usr/bin/env python3
"""Writes the run's screen templates (content/Resources/UI/Panels/*.json) and
the collection the UI manager creates them from (UI/UiElements.json).

Look: dark translucent cards in the middle of the screen, big buttons with a
drop shadow, white titles; overlays tint or caption the run. The reference
canvas is 1080 x 1920."""

from content_json import write

CARD = [0.07, 0.09, 0.15, 0.86]
SHADE = [0.02, 0.03, 0.06, 0.55]
WHITE = [1, 1, 1, 1]
SOFT = [0.80, 0.85, 0.93, 1]
GREEN = [0.30, 0.80, 0.42, 1]
GOLD = [0.98, 0.76, 0.18, 1]
GREY = [0.42, 0.46, 0.55, 1]
RED = [0.93, 0.30, 0.36, 1]
DARK_TEXT = [0.10, 0.10, 0.08, 1]
BILL = [0.45, 0.84, 0.4, 1]
BILL_BAND = [0.98, 0.9, 0.62, 1]


def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
        "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def stretch():
    return rect((0, 0), (1, 1), (0, 0))


def text(name, value, size, color, pos, box=(900, 140), ident=None, anchor=(0.5, 0.5), alignment="MiddleCenter",
         pivot=(0.5, 0.5)):
    component = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                            "alignment": alignment}}
    if ident:
        component["id"] = ident
    return {"name": name, "components": [rect(anchor, anchor, box, pos, pivot), component]}


def button(name, label, color, pos, ident, width=620, label_color=DARK_TEXT):
    image_id = ident + "Image"
    return {
        "name": name + " Shadow",
        "components": [rect((0.5, 0.5), (0.5, 0.5), (width, 150), (pos[0] + 6, pos[1] - 10)),
                       {"type": "Image", "fields": {"color": SHADE, "raycastTarget": False}}],
        "children": [{
            "name": name,
            "components": [
                rect((0.5, 0.5), (0.5, 0.5), (width, 150), (-6, 10)),
                {"type": "Image", "id": image_id, "fields": {"color": color, "raycastTarget": True}},
                {"type": "Button", "id": ident, "fields": {
                    "targetGraphic": {"ref": image_id}, "normalColor": [1, 1, 1, 1],
                    "pressedColor": [0.72, 0.72, 0.72, 1]}},
            ],
            "children": [{"name": "Label", "components": [
                stretch(), {"type": "Text", "fields": {"text": label, "fontSize": 64, "color": label_color,
                                                       "alignment": "MiddleCenter"}}]}],
        }],
    }


def card(height, children):
    return {"name": "Card",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (940, height)),
                           {"type": "Image", "fields": {"color": CARD, "raycastTarget": True}}],
            "children": children}


def panel(type_name, fields, children, backdrop=None):
    components = [stretch()]
    if backdrop:
        components.append({"type": "Image", "fields": {"color": backdrop, "raycastTarget": False}})
    components.append({"type": type_name, "fields": fields})
    return {"template": {"name": type_name, "components": components, "children": children}}


def reward_panel(type_name, title, line, label):
    return panel(type_name, {"closeButton": {"ref": "closeButton"}}, [card(620, [
        text("Title", title, 84, WHITE, (0, 200)),
        text("Line", line, 44, SOFT, (0, 50), box=(820, 150)),
        button("Close", label, GREEN, (0, -170), "closeButton"),
    ])], backdrop=SHADE)


def screens():
    yield "MainPanel", panel("MainPanel", {}, [
        text("Hint", "TAP TO PLAY", 110, WHITE, (0, 420), box=(1000, 180), anchor=(0.5, 0)),
        text("Steer", "Drag to steer. Grab the cash, pick your stocks.", 42, SOFT, (0, 300),
             box=(960, 100), anchor=(0.5, 0)),
    ])
    # The money bar: a small bill (the pile's colours) and the amount carried, left-aligned
    # beside it so the bill stays put while the amount grows.
    yield "IngamePanel", panel("IngamePanel", {"moneyText": {"ref": "moneyText"},
                                               "earnings": {"asset": "Values/Earnings"}}, [{
        "name": "Money Bar Shadow",
        "components": [rect((0.5, 1), (0.5, 1), (460, 120), (6, -176)),
                       {"type": "Image", "fields": {"color": SHADE, "raycastTarget": False}}],
        "children": [{
            "name": "Money Bar",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (460, 120), (-6, 6)),
                           {"type": "Image", "fields": {"color": CARD, "raycastTarget": False}}],
            "children": [
                {"name": "Bill", "components": [rect((0, 0.5), (0, 0.5), (96, 60), (84, 0)),
                                                {"type": "Image", "fields": {"color": BILL, "raycastTarget": False}}],
                 "children": [{"name": "Band", "components": [
                     rect((0.5, 0), (0.5, 1), (22, 0)),
                     {"type": "Image", "fields": {"color": BILL_BAND, "raycastTarget": False}}]}]},
                text("Money", "0k", 76, WHITE, (156, 0), box=(280, 110), ident="moneyText", anchor=(0, 0.5),
                     alignment="MiddleLeft", pivot=(0, 0.5)),
            ],
        }],
    }])
    yield "GameDonePanel", panel("GameDonePanel", {"message": {"ref": "message"},
                                                   "nextButton": {"ref": "nextButton"}}, [card(640, [
        text("Title", "LEVEL COMPLETE", 88, GOLD, (0, 210)),
        text("Message", "", 50, SOFT, (0, 60), ident="message"),
        button("Next", "NEXT", GREEN, (0, -170), "nextButton"),
    ])], backdrop=SHADE)
    yield "GameOverPanel", panel("GameOverPanel", {
        "reviveView": {"ref": "reviveView"}, "gameOverView": {"ref": "gameOverView"},
        "reviveButton": {"ref": "reviveButton"}, "noThanksButton": {"ref": "noThanksButton"},
        "retryButton": {"ref": "retryButton"}}, [card(820, [
            text("Title", "GAME OVER", 96, RED, (0, 300)),
            {"name": "Revive View", "id": "reviveView", "components": [stretch()], "children": [
                text("Offer", "Watch a video to keep running?", 48, SOFT, (0, 150)),
                button("Revive", "REVIVE", GREEN, (0, -30), "reviveButton"),
                button("No Thanks", "NO THANKS", GREY, (0, -230), "noThanksButton", width=520,
                       label_color=WHITE),
            ]},
            {"name": "Game Over View", "id": "gameOverView", "components": [stretch()], "children": [
                text("Line", "Your pile is gone. Try again!", 48, SOFT, (0, 150)),
                button("Retry", "RETRY", GOLD, (0, -100), "retryButton"),
            ]},
        ])], backdrop=SHADE)
    yield "IdleEarningsPanel", reward_panel("IdleEarningsPanel", "IDLE EARNINGS",
                                            "Your money kept working while you were away.", "COLLECT")
    yield "DailyPanel", reward_panel("DailyPanel", "DAILY GIFT", "Come back every day for a new gift.", "CLAIM")
    yield "CityBuilderRewardPanel", reward_panel("CityBuilderRewardPanel", "CITY INCOME",
                                                 "Your buildings paid out.", "COLLECT")
    yield "RateOverlay", panel("RateOverlay", {"rateButton": {"ref": "rateButton"},
                                               "laterButton": {"ref": "laterButton"}}, [card(760, [
        text("Title", "ENJOYING THE RUN?", 80, WHITE, (0, 260)),
        text("Line", "Tell us with a rating.", 48, SOFT, (0, 120)),
        button("Rate", "RATE", GOLD, (0, -60), "rateButton"),
        button("Later", "LATER", GREY, (0, -250), "laterButton", width=520, label_color=WHITE),
    ])], backdrop=SHADE)
    yield "ChestRoom", panel("ChestRoom", {}, [card(560, [
        text("Title", "CHEST ROOM", 88, GOLD, (0, 150)),
        text("Line", "Open chests with the keys you found on the track.", 46, SOFT, (0, -20), box=(820, 160)),
    ])], backdrop=SHADE)
    yield "CrashOverlay", panel("CrashOverlay", {"showSeconds": 0.8}, [
        text("Caption", "CRASH!", 130, WHITE, (0, 300), box=(1000, 200)),
    ], backdrop=[0.93, 0.25, 0.30, 0.22])
    yield "ExecutiveOverlay", panel("ExecutiveOverlay", {"showSeconds": 1.6}, [
        text("Caption", "EXECUTIVE RIDE!", 110, GOLD, (0, 520), box=(1040, 200)),
    ])
    for name, color in (("UpgradeOverlay", GREEN), ("DowngradeOverlay", RED)):
        yield name, panel(name, {"title": {"ref": "title"}, "showSeconds": 1.2}, [
            text("Title", "", 90, color, (0, 380), box=(1000, 160), ident="title"),
        ])


def main():
    names = []
    for name, document in screens():
        write("UI/Panels/" + name, document)
        names.append(name)
    # The invest overlay is written with the stock boards (make_boards.py).
    write("UI/UiElements", {"asset": "UiElementsCollection", "fields": {
        "panels": [{"template": "UI/Panels/" + name} for name in names] + [{"template": "Track/Boards/InvestOverlay"}]}})


if __name__ == "__main__":
    main()
