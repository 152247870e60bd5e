// What start-up prepares before the first Draw.
#pragma once

// Times a fixed drawing workload to set SpeedFactor.
void CalibrateSpeed();
// Has each subsystem make its images: the balls, the marker, the field highlight and the cursor.
void MakeSprites();
