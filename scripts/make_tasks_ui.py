#!/usr/bin/env python3
# Writes the task panel's templates (Content/Prefabs/UI: the task screen with its daily and
# main tabs, the task row). Positions are on the 1080 x 1920 reference screen, anchored at its
# centre unless said otherwise; the scripted menu tests tap them.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_menu_ui import rect, full, image, text, obj, label, button, ref, prefab, write

DARK = (0.22, 0.12, 0.02, 1)
def ui_button(name, pos, size, caption, size_font=40, active=None):
    # A UI button (look states and clicks) over the shared button sprite.
    return obj(name, [rect(pos, size), image("Sprites/UI/Button.png", raycast=True, sliced=True),
                      {"$type": "Implementations.UI.Button, Game", "_autoRelease": False}],
               [label(caption, size_font)], active)
def set_active(path, state):
    return {"$type": "Implementations.UI.SetActiveBehaviour, Game", "_gameObject": ref(path), "_state": state}
def both(*steps):
    return {"$type": "Implementations.UI.ComplexBehaviour, Game", "_behaviours": {"$values": list(steps)}}

# ---- One task row: the text, the progress "3/5" with its bar, the reward, and the claim button
# (shown once the task is done) or the "DONE" mark (once claimed).
W = "Task Row"
row = obj(W, [rect((0, 0), (960, 150)), image("Sprites/UI/Card.png", sliced=True),
              {"$type": "Engine.LayoutElement, Engine", "_preferredWidth": 960, "_preferredHeight": 150},
              # Kept when its tab is switched off: a row leaves its panel only with the panel.
              {"$type": "Implementations.DailyTasks.TaskContainer, Game", "_autoRelease": False,
               "_views": {"$values": [ref(W + "/Text"), ref(W + "/Progress"), ref(W + "/State")]},
               "_taskRewardViews": {"$values": [ref(W + "/Reward")]},
               "_taskClaimButton": ref(W + "/Claim Button")}],
          [obj("Text", [rect((30, 28), (560, 60), (0, 0.5), (0, 0.5), (0, 0.5)), text("", 38, DARK, 3),
                        {"$type": "Implementations.DailyTasks.TaskTextView, Game", "_autoRelease": False,
                         "_taskTextLabel": ref(W + "/Text")}]),
           obj("Progress", [rect((30, -34), (400, 40), (0, 0.5), (0, 0.5), (0, 0.5)),
                            image("Sprites/UI/Panel.png", (0.35, 0.3, 0.25, 1), sliced=True),
                            {"$type": "Implementations.DailyTasks.TaskProgressBarView, Game", "_autoRelease": False,
                             "_taskCounterLabel": ref(W + "/Progress/Count"), "_progressImage": ref(W + "/Progress/Fill")}],
               [obj("Fill", [full(), image(None, (0.45, 0.75, 0.1, 1), fill=0)]),
                obj("Count", [full(), text("0/1", 32, (1, 1, 1, 1))])]),
           obj("Reward", [rect((-300, 0), (220, 110), (1, 0.5), (1, 0.5)), text("", 32, DARK),
                          {"$type": "Implementations.Menus.ItemRewardLabel, Game", "_autoRelease": False,
                           "_text": ref(W + "/Reward")}]),
           ui_button("Claim Button", (-85, 0), (150, 100), "CLAIM", 34, active=False),
           obj("Done", [rect((-85, 0), (150, 100), (1, 0.5), (1, 0.5)), text("DONE", 34, (0.3, 0.55, 0.1, 1))], active=False),
           obj("State", [rect((0, 0), (0, 0)),
                         {"$type": "Implementations.DailyTasks.TaskConditionView, Game", "_autoRelease": False,
                          "_taskStates": {"$values": [
                              {"_state": 0, "_behaviour": both(set_active(W + "/Claim Button", False), set_active(W + "/Done", True))},
                              {"_state": 1, "_behaviour": both(set_active(W + "/Claim Button", True), set_active(W + "/Done", False))},
                              {"_state": 2, "_behaviour": both(set_active(W + "/Claim Button", False), set_active(W + "/Done", False))}]}}])])
# The claim button sits at the row's right edge.
row["children"]["$values"][3]["components"]["$values"][0].update({"_anchorMin": [1, 0.5], "_anchorMax": [1, 0.5]})
write("Prefabs/UI/TaskRow.prefab.json", prefab(row))

# ---- The task screen (layer 7, the navigation bar's "Tasks" tab): tab buttons, then per tab the
# experience ladder (bar and rungs) and the rows; the daily tab also shows the time to its reset.
S = "Task Screen"
def rung(tab, i, x, needed):
    p = "%s/Panel/%s/Ladder/Rung %d" % (S, tab, i)
    return obj("Rung %d" % i, [rect((x, 0), (280, 120)), image("Sprites/UI/Card.png", sliced=True),
                               {"$type": "Implementations.DailyTasks.TaskRewardContainer, Game", "_autoRelease": False,
                                "_views": {"$values": [ref(p + "/Need")]}, "_rewardViews": {"$values": [ref(p + "/Reward")]}}],
               [obj("Need", [rect((0, 30), (270, 50)), text("", 34, DARK),
                             {"$type": "Implementations.DailyTasks.TaskRewardView, Game", "_autoRelease": False,
                              "_expValue": ref(p + "/Need"), "_neededExp": needed}]),
                obj("Reward", [rect((0, -25), (270, 60)), text("", 28, DARK),
                               {"$type": "Implementations.Menus.ItemRewardLabel, Game", "_autoRelease": False,
                                "_text": ref(p + "/Reward")}])])
def tab_panel(tab, needs, timer):
    p = "%s/Panel/%s" % (S, tab)
    views = [ref(p + "/Ladder/Bar")] + ([ref(p + "/Timer")] if timer else [])
    children = [
        obj("Ladder", [rect((0, 520), (1000, 200))],
            [obj("Bar", [rect((0, 85), (960, 24)), image("Sprites/UI/Panel.png", (0.35, 0.3, 0.25, 1), sliced=True),
                         {"$type": "Implementations.DailyTasks.TaskRewardProgressBarView, Game", "_autoRelease": False,
                          "_progressImage": ref(p + "/Ladder/Bar/Fill")}],
                 [obj("Fill", [full(), image(None, (1, 0.8, 0.2, 1), fill=0)])])] +
            [rung(tab, i, -330 + 330 * i if len(needs) > 1 else 0, n) for i, n in enumerate(needs)]),
        obj("Rows", [rect((0, 390), (980, 900), pivot=(0.5, 1)),
                     {"$type": "Engine.VerticalLayoutGroup, Engine", "_spacing": 16, "_childAlignment": 1,
                      "_controlChildWidth": False, "_controlChildHeight": False,
                      "_childForceExpandWidth": False, "_childForceExpandHeight": False}])]
    if timer:
        children.append(obj("Timer", [rect((0, 650), (600, 60)), text("", 40, (1, 0.9, 0.5, 1)),
                                      {"$type": "Implementations.DailyTasks.TaskTimerView, Game", "_autoRelease": False,
                                       "_tasksTimerLabel": ref(p + "/Timer")}]))
    return obj(tab, [full(),
                     {"$type": "Implementations.DailyTasks.TasksContainer, Game", "_autoRelease": False,
                      "_views": {"$values": views},
                      "_taskRewardViews": {"$values": [ref(p + "/Ladder/Rung %d" % i) for i in range(len(needs))]},
                      "_taskViewContract": {"$type": "Services.Assets.ReferenceInstantiateContract`1[[Implementations.DailyTasks.TaskContainer, Game]], Game",
                                            "_assetReference": {"$asset": "TaskRow"}},
                      "_taskContainer": ref(p + "/Rows")}],
               children)
def controller(tab):
    # Kept on an object the tab switch leaves active, so it keeps listening to its rows. The
    # rungs have no claim button: each is paid as soon as it is reached.
    return obj(tab + " Controller", [{"$type": "Implementations.DailyTasks.TasksController, Game",
                                      "_tasksContainer": ref("%s/Panel/%s" % (S, tab)), "_isAutoClaimProgressReward": True}])
screen = obj(S, [full(), image(None, (0.1, 0.13, 0.25, 1), raycast=True),
                 {"$type": "Implementations.Menus.TaskScreen, Game"},
                 {"$type": "Implementations.DailyTasks.TabController, Game",
                  "_switchDailyTasksButton": ref(S + "/Daily Tab"), "_switchMainTasksButton": ref(S + "/Main Tab"),
                  "_dailyTaskController": ref(S + "/Daily Controller"), "_mainTaskController": ref(S + "/Main Controller"),
                  "_dailyTaskGroup": ref(S + "/Panel/Daily/Rows"), "_mainTasksGroup": ref(S + "/Panel/Main/Rows"),
                  "_dailyTasksObject": ref(S + "/Panel/Daily"), "_mainTasksObject": ref(S + "/Panel/Main"),
                  "_mainObject": ref(S + "/Panel")}],
             [obj("Title", [rect((0, 850), (900, 110)), text("Tasks", 80, (1, 0.85, 0.2, 1))]),
              ui_button("Daily Tab", (-230, 740), (420, 110), "DAILY"),
              ui_button("Main Tab", (230, 740), (420, 110), "MAIN"),
              obj("Panel", [rect((0, 0), (0, 0), (0, 0), (1, 1))],
                  [tab_panel("Daily", [10, 30, 60], True), tab_panel("Main", [20], False)]),
              controller("Daily"), controller("Main")])
write("Prefabs/UI/TaskScreen.prefab.json", prefab(screen))
