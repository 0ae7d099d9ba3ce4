"""The game-over panel's template: the revive offer and the game-over view."""

from ui_widgets import GOLD, GREEN, GREY, RED, SHADE, SOFT, WHITE, button, card, panel, stretch, text


def screens():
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
