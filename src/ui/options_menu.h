// The options menu: its pages and settings, each a row chosen by its letter.
#pragma once

// Runs the options menu over a saved screen until Escape.
void do_cmd_options();
