// Warnings and fatal exits, shown through hooks the front end installs.
#pragma once

// Shows a warning (the front end: a message box). May be null.
extern void (*plog_aux)(const char *text);
// The front end's shut-down, given the fatal message or null. Normally ends the
// program itself; if it returns, quit ends it. May be null.
extern void (*quit_aux)(const char *text);
// The program's path, used in warnings printed without a hook. May be null.
extern const char *argv0;

// Passes the text to plog_aux, or prints "<program>: <text>" to the error stream.
void plog(const char *text);
// Calls quit_aux; if it returns, exits with status 0 for null, else warns and exits with 1.
[[noreturn]] void quit(const char *text);
