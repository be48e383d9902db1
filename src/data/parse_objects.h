// The line parsers of the object files: kinds, artifacts, ego items and flavours.
#pragma once

#include "core/types.h"

struct artifact_type;
struct ego_item_type;
struct info_header;
struct object_kind;

// Line parsers of "object", "artifact", "ego_item" and "flavor" (each ".txt").
errr parse_k_info(char *line, info_header *head);
errr parse_a_info(char *line, info_header *head);
errr parse_e_info(char *line, info_header *head);
errr parse_flavor_info(char *line, info_header *head);

// Set the bit of an object-flag keyword in the record's four words; 0, or
// PARSE_ERROR_INVALID_FLAG after a message naming the keyword.
errr grab_one_kind_flag(object_kind *k, const char *keyword);
errr grab_one_artifact_flag(artifact_type *a, const char *keyword);
errr grab_one_ego_item_flag(ego_item_type *e, const char *keyword);
