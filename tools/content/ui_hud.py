"""The templates of the screens over a run: the in-run panel and the short overlays."""

from ui_widgets import BILL, BILL_BAND, CARD, GOLD, GREEN, RED, SHADE, WHITE, panel, rect, text


def screens():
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
