// The spoiler files of the game's objects, artifacts and monsters.
#pragma once

// The spoiler menu. The spoiler writers come with the debug command set; until then it
// only says so.
void do_cmd_spoilers();
