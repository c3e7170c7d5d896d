-- The cameras and eases of every level. A level adds its own in levels/NAME/cameras.lua, which runs after this file
-- and sees its globals, but it cannot redefine an id that is used here.

predefined_ease = {
    { name = "cut", ease_duration = 0 },
    { name = "quick", ease_duration = 0.4, ease_blend = 10 },
    { name = "smooth", ease_duration = 1, ease_blend = 12 },
    { name = "slow", ease_duration = 2.5, ease_blend = 12 },
}

Cameras = {
    -- Every level starts with camera 1.
    {
        Type = "FollowCameraDefinition",
        Parameters = { id = 1, ease_duration = 1, ease_blend = 10, SideFacingTime = 0.4 },
        zoom = 0.9,
        pushfacing = 0.12,
        pushoffset = { 0, 140 },
    },
    {
        Type = "StealthKillCameraDefinition",
        Parameters = { id = "stealthkill", ease_predefined = "quick" },
        facingoffset = { 50, 70 },
        zoomscale = 1.5,
    },
}
