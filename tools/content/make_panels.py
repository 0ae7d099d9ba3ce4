#!/usr/bin/env python3
"""Writes the screen templates (content/Resources/UI/Panels/*.json) and the
collection the UI manager creates them from (UI/UiElements.json). Each group
of screens has its own module (ui_*.py); their blocks are in ui_widgets.py."""

import ui_chest_room
import ui_city
import ui_collectibles
import ui_end_flow
import ui_game_over
import ui_gifts
import ui_home
import ui_hud
import ui_island
import ui_tutorial
from content_json import write

MODULES = (ui_home, ui_hud, ui_end_flow, ui_game_over, ui_gifts, ui_chest_room, ui_tutorial, ui_collectibles,
           ui_island, ui_city)


def screens():
    for module in MODULES:
        yield from module.screens()


def main():
    # The animations a group of screens plays (controllers and clips), when it has any.
    for module in MODULES:
        for path, document in getattr(module, "assets", tuple)():
            write(path, document)
    names = []
    for name, document in screens():
        write("UI/Panels/" + name, document)
        names.append(name)
    # The invest overlay is written with the stock boards (make_boards.py).
    write("UI/UiElements", {"asset": "UiElementsCollection", "fields": {
        "panels": [{"template": "UI/Panels/" + name} for name in names] + [{"template": "Track/Boards/InvestOverlay"}]}})


if __name__ == "__main__":
    main()
