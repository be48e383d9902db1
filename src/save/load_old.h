// The reader of the older single-stream savefile format (version 3.0.14.0).
#pragma once

// Reads the savefile named by savefile in the older format; 0 on success, non-zero on
// failure (-1 when the file cannot be opened).
int rd_savefile_old();
