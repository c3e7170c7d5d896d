-- The intro movie over the whole screen; once it is over or skipped, a turning mark while the boot finishes.
movie{ name = "introMovie", at = { 0.5, 0.5 }, size = { 1, 1 } }
group{ name = "groupLoading", at = { 0.92, 0.1 }, children = {
    image{ name = "loadingMark", size = { 0.05, 0.089 }, texture = "dialog_busy.tex" },
} }
image{ name = "esrbImg", at = { 0.1, 0.15 }, size = { 0.1, 0.18 }, visible = false }
