# The menu lessons' hints, shared by the screen writers: a dark panel with a label, "TAP!"
# fingers over what a lesson points at, and the step anchors that show them while their step
# is current (ids of Content/Configs/TutorialConfig.json). The anchors live in the screens, so
# a hint shows only while its screen is up.
FONT = "Fonts/DejaVuSans-Bold.ttf"

def _rect(pos, size, amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"$type": "Engine.RectTransform, Engine", "_anchorMin": list(amin), "_anchorMax": list(amax),
            "_pivot": list(pivot), "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
def _text(t, size, color):
    return {"$type": "Engine.Text, Engine", "_color": list(color), "_raycastTarget": False, "_text": t,
            "_fontSize": size, "_alignment": 4, "_font": FONT}
def _obj(name, comps, children=None, active=None):
    o = {"$type": "Engine.GameObject, Engine", "name": name, "components": {"$values": comps}}
    if active is not None: o["active"] = active
    if children: o["children"] = {"$values": children}
    return o
def _ref(path): return {"$ref": path}

def hint(y=0.7):
    """The hint panel, hidden until a step shows it; `y` is its height on the screen (0 bottom, 1 top)."""
    return _obj("Tutorial Hint", [_rect((0, 0), (0, 230), (0.05, y), (0.95, y)),
                                  {"$type": "Engine.Image, Engine", "_color": [0.05, 0.05, 0.1, 0.8], "_raycastTarget": False}],
                [_obj("Label", [_rect((0, 0), (-40, -20), (0, 0), (1, 1)), _text("", 46, (1, 1, 1, 1))])], active=False)

def finger(name, pos):
    """A "TAP!" mark standing just above `pos`, hidden until a step shows it."""
    return _obj(name, [_rect(pos, (260, 100), pivot=(0.5, -0.4)), _text("TAP!", 64, (1, 0.85, 0.1, 1))], active=False)

def steps(root, entries):
    """The anchors of a screen: `entries` are (kind, step id, hint text, finger names)."""
    anchors = []
    for kind, step, words, fingers in entries:
        shown = [_ref(root + "/Tutorial Hint")] + [_ref(root + "/" + f) for f in fingers]
        anchors.append(_obj(step, [{"$type": "Implementations.Tutorial.%s, Game" % kind, "_id": step,
                                    "_tutorialStepBehaviors": {"$values": [
                                        {"$type": "Implementations.Tutorial.TutorialStepEnableObjects, Game",
                                         "_objects": {"$values": shown}, "_autoDeactive": True},
                                        {"$type": "Implementations.Tutorial.TutorialStepSetText, Game",
                                         "_textLabel": _ref(root + "/Tutorial Hint/Label"), "_text": words}]}}]))
    return _obj("Tutorial Steps", [], anchors)
