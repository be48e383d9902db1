// Encoding and decoding of key text. Special keys arrive from the front end as a trigger
// sequence: 31, the macro template expanded with the modifier letters held and the key's
// code, then 13. Key text names such a sequence "\[" modifier names, trigger name "]",
// and the trigger tables translate between the two forms.
#include "ui/key_text.h"

#include <cctype>
#include <cstring>

#include "core/memory.h"
#include "core/strings.h"

char *macro_template;
char *macro_modifier_chr;
char *macro_modifier_name[MAX_MACRO_MOD];
char *macro_trigger_name[MAX_MACRO_TRIGGER];
char *macro_trigger_keycode[2][MAX_MACRO_TRIGGER];
int max_macrotrigger;

namespace {

constexpr char TRIGGER_START = 31;
constexpr char TRIGGER_END = 13;
constexpr int TRIGGER_KEYCODE_MAX = 99; // longest key code taken when decoding

// A bounded output: at most size - 1 characters, the terminator always fits.
struct key_out {
    char *buf;
    std::size_t size;
    std::size_t pos;

    bool full() const { return pos + 1 >= size; }
    void put(char c)
    {
        if (!full()) buf[pos++] = c;
    }
    void put(const char *text)
    {
        while (text && *text)
            put(*text++);
    }
    void finish() { buf[pos] = '\0'; }
};

bool is_hex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int modifier_count()
{
    if (!macro_modifier_chr) return 0;
    int n = static_cast<int>(std::strlen(macro_modifier_chr));
    return n < MAX_MACRO_MOD ? n : MAX_MACRO_MOD;
}

// The modifier whose letter is c, or -1.
int modifier_of_letter(char c)
{
    for (int i = 0; c && i < modifier_count(); ++i)
        if (macro_modifier_chr[i] == c) return i;
    return -1;
}

// True when text starts with name, ignoring case; empty names never match.
bool starts_with_name(const char *text, const char *name, std::size_t *len)
{
    if (!name || !*name) return false;
    *len = std::strlen(name);
    return my_strnicmp(text, name, static_cast<int>(*len)) == 0;
}

// Encodes the trigger named at text (just after "\["); returns where reading goes on.
const char *encode_trigger(key_out &out, const char *text)
{
    if (!macro_template) return text;

    bool held[MAX_MACRO_MOD] = {};
    bool shift = false;
    const char *s = text;
    for (bool found = true; found;) {
        found = false;
        for (int i = 0; i < modifier_count(); ++i) {
            std::size_t len;
            if (starts_with_name(s, macro_modifier_name[i], &len)) {
                held[i] = true;
                if (macro_modifier_chr[i] == 'S') shift = true;
                s += len;
                found = true;
                break;
            }
        }
    }

    int trigger = -1;
    std::size_t len = 0;
    for (int i = 0; i < max_macrotrigger && i < MAX_MACRO_TRIGGER; ++i) {
        if (starts_with_name(s, macro_trigger_name[i], &len) && s[len] == ']') {
            trigger = i;
            break;
        }
    }

    if (trigger < 0) {
        const char *close = std::strchr(text, ']');
        if (!close) return text;
        out.put(TRIGGER_START);
        out.put(TRIGGER_END);
        return close + 1;
    }

    const char *code = macro_trigger_keycode[shift ? 1 : 0][trigger];
    out.put(TRIGGER_START);
    for (const char *t = macro_template; *t; ++t) {
        if (*t == '&') {
            for (int i = 0; i < modifier_count(); ++i)
                if (held[i]) out.put(macro_modifier_chr[i]);
        } else if (*t == '#') {
            out.put(code);
        } else {
            out.put(*t);
        }
    }
    out.put(TRIGGER_END);
    return s + len + 1;
}

// Decodes the trigger sequence at codes (just after its 31) into key text. Returns
// where conversion goes on, or null when the sequence names no known trigger.
const char *decode_trigger(key_out &out, const char *codes)
{
    if (!macro_template) return nullptr;

    const char *s = codes;
    char keycode[TRIGGER_KEYCODE_MAX + 1] = "";
    out.put("\\[");
    for (const char *t = macro_template; *t; ++t) {
        if (*t == '&') {
            for (int i; (i = modifier_of_letter(*s)) >= 0; ++s)
                out.put(macro_modifier_name[i]);
        } else if (*t == '#') {
            int n = 0;
            while (*s && *s != TRIGGER_END && n < TRIGGER_KEYCODE_MAX)
                keycode[n++] = *s++;
            keycode[n] = '\0';
        } else {
            if (*s != *t) return nullptr;
            ++s;
        }
    }
    if (*s != TRIGGER_END) return nullptr;
    ++s;

    for (int i = 0; i < max_macrotrigger && i < MAX_MACRO_TRIGGER; ++i) {
        for (int row = 0; row < 2; ++row) {
            const char *code = macro_trigger_keycode[row][i];
            if (code && my_stricmp(code, keycode) == 0) {
                out.put(macro_trigger_name[i]);
                out.put(']');
                return s;
            }
        }
    }
    return nullptr;
}

// The escape letter of a code that has one, else 0.
char escape_letter(char c)
{
    switch (c) {
    case 27: return 'e';
    case ' ': return 's';
    case 8: return 'b';
    case 9: return 't';
    case 7: return 'a';
    case 10: return 'n';
    case 13: return 'r';
    case '\\': return '\\';
    case '^': return '^';
    default: return 0;
    }
}

// The code an escape letter stands for (any letter without a meaning stands for itself).
char escaped_code(char c)
{
    switch (c) {
    case 'a': return 7;
    case 'b': return 8;
    case 't': return 9;
    case 'n': return 10;
    case 'r': return 13;
    case 'e': return 27;
    case 's': return ' ';
    default: return c;
    }
}

// Room left for the key text of one ordinary code: the longest escape and the terminator.
constexpr std::size_t ONE_CODE_ROOM = 5;

} // namespace

void macro_trigger_free()
{
    if (!macro_template) return;
    macro_template = static_cast<char *>(mem_free(macro_template));
    macro_modifier_chr = static_cast<char *>(mem_free(macro_modifier_chr));
    for (char *&name : macro_modifier_name)
        name = static_cast<char *>(mem_free(name));
    for (int i = 0; i < MAX_MACRO_TRIGGER; ++i) {
        macro_trigger_name[i] = static_cast<char *>(mem_free(macro_trigger_name[i]));
        macro_trigger_keycode[0][i] = static_cast<char *>(mem_free(macro_trigger_keycode[0][i]));
        macro_trigger_keycode[1][i] = static_cast<char *>(mem_free(macro_trigger_keycode[1][i]));
    }
    max_macrotrigger = 0;
}

void text_to_ascii(char *buf, std::size_t size, const char *text)
{
    if (size == 0) return;
    key_out out{buf, size, 0};
    const char *s = text;
    while (*s && !out.full()) {
        if (*s == '\\') {
            ++s;
            if (!*s) break;
            if (*s == '[') {
                s = encode_trigger(out, s + 1);
            } else if (*s == 'x') {
                if (is_hex(s[1]) && is_hex(s[2])) {
                    out.put(static_cast<char>(16 * dehex(s[1]) + dehex(s[2])));
                    s += 3;
                } else {
                    out.put('?');
                    ++s;
                }
            } else {
                out.put(escaped_code(*s++));
            }
        } else if (*s == '^') {
            ++s;
            if (!*s) break;
            out.put(static_cast<char>(*s++ & 0x1F));
        } else {
            out.put(*s++);
        }
    }
    out.finish();
}

void ascii_to_text(char *buf, std::size_t size, const char *codes)
{
    if (size == 0) return;
    key_out out{buf, size, 0};
    const char *s = codes;
    while (*s && size - out.pos > ONE_CODE_ROOM) {
        unsigned char c = static_cast<unsigned char>(*s);
        if (c == static_cast<unsigned char>(TRIGGER_START)) {
            // Decode into scratch first: a trigger's text is written whole or not at all.
            char scratch[1024];
            key_out trigger{scratch, sizeof(scratch), 0};
            const char *next = decode_trigger(trigger, s + 1);
            if (next) {
                if (out.pos + trigger.pos >= size) break;
                trigger.finish();
                out.put(scratch);
                s = next;
            } else {
                out.put("^_");
                ++s;
            }
        } else if (char letter = escape_letter(*s)) {
            out.put('\\');
            out.put(letter);
            ++s;
        } else if (c < 32) {
            out.put('^');
            out.put(static_cast<char>(c + 64));
            ++s;
        } else if (c < 127) {
            out.put(*s++);
        } else {
            out.put('\\');
            out.put('x');
            out.put(hexify(c / 16));
            out.put(hexify(c));
            ++s;
        }
    }
    out.finish();
}

char hexify(int n)
{
    return "0123456789ABCDEF"[n & 0xF];
}

int dehex(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) return c - '0';
    if (std::isalpha(u)) return std::tolower(u) - 'a' + 10;
    return 0;
}
