#pragma once

/// The mix of the notices that open over the paused game: pushed while one shows, never when sound is off.
void PushPauseMix();
void PopPauseMix();
