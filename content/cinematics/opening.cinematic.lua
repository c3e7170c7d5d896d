-- The level answers these two events with its cameras.
at_start{ kind = "SimEvent", event = "opening_begins" }
-- Three seconds long, so it ends before the last timed action. The picture, at the size it was drawn, slides in at
-- the left between the notices at the top and the key hints at the foot, as the presets' inset does.
at_start{ kind = "PlayMovie", movie = "foundry.bik", from = { -0.25, 0.27, 0.25, 0.25 }, to = { 0.05, 0.27, 0.25, 0.25 },
          slide = 3, font = "uifont", font_size = 16 }
timed{ time = 0.3, kind = "PlaySound", sound = "tovak/MUSIC/sting" }
timed{ time = 4, kind = "PlaySound", sound = "tovak/HUD/objective" }
at_end{ kind = "SimEvent", event = "opening_ends" }
