// Long text written through one sink, the screen or a file, wrapped at word boundaries.
//
// The caller sets the sink, the wrap column and the indent, writes, and puts them back.
// text_out_e reads colour markup: "{name}" starts a section in the colour of that name
// (up to 10 letters, any case) and "{/}" ends it; text outside sections is white.
#pragma once

#include "core/types.h"

#include <cstddef>

struct file_handle;

// A sink takes a colour and a text that may hold line feeds.
using text_out_hook_fn = void (*)(byte attr, const char *text);

extern text_out_hook_fn text_out_hook; // the current sink; text_out_to_screen at start
extern int text_out_wrap;              // wrap column; 0 (or less): the terminal width, 75 in files
extern int text_out_indent;            // columns every continuation line is indented by
extern file_handle *text_out_file;     // where text_out_to_file writes

// Format (1024 bytes at most) and pass the text to the sink, in white, in the colour, or
// by markup sections. The format is a format: text read from a file goes in as the
// argument of "%s", never as the format itself.
void text_out(const char *fmt, ...);
void text_out_c(byte attr, const char *fmt, ...);
void text_out_e(const char *fmt, ...);

// The section of source that begins at offset start: plain text up to the next tag, or
// the text of a tagged section. Sets *tag to the tag's letters (or null) and *next to the
// offset of the following section. False when nothing is left.
bool next_section(const char *source, std::size_t start, const char **text, std::size_t *len,
                  const char **tag, std::size_t *taglen, std::size_t *next);

// The screen sink: writes at the active terminal's cursor, moving a word that would reach
// the wrap column to the next row.
void text_out_to_screen(byte attr, const char *text);
// The file sink: the colour is ignored; the column carries over from call to call.
void text_out_to_file(byte attr, const char *text);

// Puts the sink, wrap, indent, file and the file sink's column back to their start.
void text_out_reset();
