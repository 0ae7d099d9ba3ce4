"""The template of the city builder's reward panel shown on entry to the run mode, and the chest room."""

from ui_widgets import GOLD, GREEN, SHADE, SOFT, WHITE, button, card, panel, text


def reward_panel(type_name, title, line, label):
    return panel(type_name, {"closeButton": {"ref": "closeButton"}}, [card(620, [
        text("Title", title, 84, WHITE, (0, 200)),
        text("Line", line, 44, SOFT, (0, 50), box=(820, 150)),
        button("Close", label, GREEN, (0, -170), "closeButton"),
    ])], backdrop=SHADE)


def screens():
    yield "CityBuilderRewardPanel", reward_panel("CityBuilderRewardPanel", "CITY INCOME",
                                                 "Your buildings paid out.", "COLLECT")
    yield "ChestRoom", panel("ChestRoom", {}, [card(560, [
        text("Title", "CHEST ROOM", 88, GOLD, (0, 150)),
        text("Line", "Open chests with the keys you found on the track.", 46, SOFT, (0, -20), box=(820, 160)),
    ])], backdrop=SHADE)
