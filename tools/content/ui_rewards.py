"""The template of the city builder's reward panel shown on entry to the run mode."""

from ui_widgets import GREEN, SHADE, SOFT, WHITE, button, card, panel, text


def reward_panel(type_name, title, line, label):
    return panel(type_name, {"closeButton": {"ref": "closeButton"}}, [card(620, [
        text("Title", title, 84, WHITE, (0, 200)),
        text("Line", line, 44, SOFT, (0, 50), box=(820, 150)),
        button("Close", label, GREEN, (0, -170), "closeButton"),
    ])], backdrop=SHADE)


def screens():
    yield "CityBuilderRewardPanel", reward_panel("CityBuilderRewardPanel", "CITY INCOME",
                                                 "Your buildings paid out.", "COLLECT")
