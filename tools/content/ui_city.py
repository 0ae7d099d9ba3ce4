"""The city builder's screens: the reward panel that pays the city's income when a claim is due, and
the home panel's city button with its new-content dot. The button stands where the island button
would (the two never show together), a city skyline on a round plate with its caption under it."""

from ui_widgets import CARD, DARK_TEXT, GOLD, GREEN, RED, SHADE, SOFT, WHITE, button, card, node, panel, rect, \
    shape, text, whole_button

TOTAL_GAIN = "Meta/City/TotalGain"
BUTTON_SIZE = 170


def reward_panel():
    get = whole_button(button("Get", "GET", GREEN, (0, -190), "getButton"))
    get["id"] = "getButtonObject"
    return panel("CityBuilderRewardPanel", {
        "totalGain": {"asset": TOTAL_GAIN}, "getButton": {"ref": "getButtonObject"}, "gainText": {"ref": "gainText"},
    }, [card(660, [
        text("Title", "CITY INCOME", 84, WHITE, (0, 220)),
        text("Line", "Your buildings paid out.", 46, SOFT, (0, 110), box=(820, 80)),
        node("Income Plate", [rect((0.5, 0.5), (0.5, 0.5), (560, 130), (0, -20)), shape(GOLD, rounded=True)], [
            text("Income", "$ 0", 76, DARK_TEXT, (0, 0), box=(520, 120), ident="gainText"),
        ]),
        get,
    ])], backdrop=SHADE)


def home_button():
    """The city button for the home panel (its object is cityBuilderButton). The button's rect sits half its
    width right of its holder's left edge, the place the tutorial's ring centres on."""
    image_id = "cityButtonImage"
    face = node("Open City", [rect((0, 0.5), (0, 0.5), (BUTTON_SIZE, BUTTON_SIZE), (BUTTON_SIZE / 2, 0)),
                              dict(shape(CARD, raycast=True, sprite="UI/Sprites/Disc"), id=image_id),
                              {"type": "Button", "fields": {"targetGraphic": {"ref": image_id},
                                                            "normalColor": [1, 1, 1, 1],
                                                            "pressedColor": [0.75, 0.75, 0.75, 1]}},
                              {"type": "UIOpenCityBuilderButton", "fields": {
                                  "newContentDot": {"ref": "cityNewContentDot"},
                                  "cash": {"asset": "Save/CashCurrency"}}}], [
        node("Skyline", [rect((0.5, 0.5), (0.5, 0.5), (112, 112), (0, 8)), shape(WHITE, sprite="UI/Sprites/Skyline")]),
        node("Caption Plate", [rect((0.5, 0.5), (0.5, 0.5), (170, 60), (0, -100)), shape(GOLD, rounded=True)], [
            text("Caption", "CITY", 40, DARK_TEXT, (0, 0), box=(160, 56))]),
        node("New Content Dot", [rect((0.5, 0.5), (0.5, 0.5), (50, 50), (60, 60)),
                                 shape(WHITE, sprite="UI/Sprites/Disc")], [
            node("Dot", [rect((0.5, 0.5), (0.5, 0.5), (40, 40)), shape(RED, sprite="UI/Sprites/Disc")]),
        ], ident="cityNewContentDot", active=False),
    ])
    return node("City Builder", [rect((1, 0.5), (1, 0.5), (BUTTON_SIZE, BUTTON_SIZE), (-115, 60))], [face],
                ident="cityBuilderButton", active=False)


def screens():
    yield "CityBuilderRewardPanel", reward_panel()
