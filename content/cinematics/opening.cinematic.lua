-- The level answers these two events with its cameras.
at_start{ kind = "SimEvent", event = "opening_begins" }
-- Three seconds long, so it ends before the last timed action.
at_start{ kind = "PlayMovie", movie = "foundry.bik", layout = "PipLeft", font = "uifont", font_size = 16 }
timed{ time = 0.3, kind = "PlaySound", sound = "tovak/MUSIC/sting" }
timed{ time = 4, kind = "PlaySound", sound = "tovak/HUD/objective" }
at_end{ kind = "SimEvent", event = "opening_ends" }
