-- The sound events that the interface's own events play.
Sounds = {
    { event = "navigate", sound = "tovak/GUI/navigate" },
    { event = "buttonclick", sound = "tovak/GUI/buttonclick" },
    { event = "buttonclick_back", sound = "tovak/GUI/buttonclick_back" },
}
