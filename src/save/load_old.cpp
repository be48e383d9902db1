// The older single-stream savefile format.
#include "save/load_old.h"

// TODO: read the older format's chained stream and its two sums; until then every file of
// that format is refused, so old_load reports it as unparsable rather than half-read.
int rd_savefile_old()
{
    return -1;
}
