-- The sound events that the interface's own events play.
Sounds = {
    { event = "navigate", sound = "tovak/GUI/navigate" },
    { event = "buttonclick", sound = "tovak/GUI/buttonclick" },
    { event = "buttonclick_back", sound = "tovak/GUI/buttonclick_back" },
    { event = "navigate_fail", sound = "tovak/GUI/navigate_fail" },
    { event = "dialog_open", sound = "tovak/GUI/dialog_open" },
    { event = "dialog_ok", sound = "tovak/GUI/dialog_ok" },
    { event = "dialog_ok_only", sound = "tovak/GUI/dialog_ok_only" },
    { event = "submenu_back", sound = "tovak/GUI/submenu_back" },
}
