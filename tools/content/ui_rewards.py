"""The template of the chest room."""

from ui_widgets import GOLD, SHADE, SOFT, card, panel, text


def screens():
    yield "ChestRoom", panel("ChestRoom", {}, [card(560, [
        text("Title", "CHEST ROOM", 88, GOLD, (0, 150)),
        text("Line", "Open chests with the keys you found on the track.", 46, SOFT, (0, -20), box=(820, 160)),
    ])], backdrop=SHADE)
