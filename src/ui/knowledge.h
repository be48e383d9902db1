// The knowledge screens the item screens open.
#pragma once

// The object kinds the player has seen, with their auto-inscriptions: "{" sets the one
// under the cursor, "}" removes it. data is unused; label heads the screen.
void do_cmd_knowledge_objects(void *data, const char *label);
