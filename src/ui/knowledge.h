// The knowledge menu and its pages: what the player knows of object kinds, artifacts, ego
// items, monster races and terrain features, and the self-knowledge, score and history
// screens.
#pragma once

// The knowledge command: the menu of the eight pages, until Escape.
void do_cmd_knowledge();
// Sets up the menu and, once, the object group of each class.
void init_cmd_know();
// Releases what the pages keep.
void cleanup_cmds();

// The pages, as the menu's actions: data and label are unused. The object page also
// opens from the squelch menus.
void do_cmd_knowledge_objects(void *data, const char *label);
void do_cmd_knowledge_artifacts(void *data, const char *label);
void do_cmd_knowledge_ego_items(void *data, const char *label);
void do_cmd_knowledge_monsters(void *data, const char *label);
void do_cmd_knowledge_features(void *data, const char *label);

// The entries of the monster page: each known race once per group it stands in.
int count_known_monsters();
// The known artifacts (every named one with cheat_xtra) into list, which holds a_max
// entries, or only counted with no list; their number.
int collect_known_artifacts(int *list, int size);
// The artifact has been made and no instance of it lies unidentified and not plain at
// sight in the level's objects or the pack.
bool artifact_is_known(int a_idx);
// The group of a member of a page whose members stand in several groups.
int default_group(int member);
