// The message log as a doubly linked list: new messages enter at the newest end, and the
// oldest leaves when the log is over its size.
#include "core/message_log.h"

#include <cstring>

#include "core/color.h"
#include "core/memory.h"

// Keeps the messages and the colours of their types in one heap record, reached through a pointer
// that is null while no log exists. Adding either counts up the newest node or links a new one in
// front and trims the far end. Reads by age walk from the newest node through message_get, and
// message_color then looks the type up in the separate colour list.
message_log *messages = nullptr;

void messages_init()
{
    messages_free();
    messages = static_cast<message_log *>(mem_alloc(sizeof(message_log)));
    *messages = message_log{nullptr, nullptr, nullptr, 0, MESSAGE_MAX};
}

void messages_free()
{
    if (!messages) return;
    for (message_node *m = messages->newest; m;) {
        // Read the link before the node holding it is released.
        message_node *older = m->older;
        string_free(m->text);
        mem_free(m);
        m = older;
    }
    for (message_color_node *c = messages->colors; c;) {
        message_color_node *next = c->next;
        mem_free(c);
        c = next;
    }
    messages = static_cast<message_log *>(mem_free(messages));
}

// Unlinks and releases the oldest message.
static void drop_oldest()
{
    message_node *old = messages->oldest;
    messages->oldest = old->newer;
    // Dropping the only message empties the list, so newest must be cleared as well.
    if (messages->oldest)
        messages->oldest->older = nullptr;
    else
        messages->newest = nullptr;
    string_free(old->text);
    mem_free(old);
    messages->count--;
}

void message_add(const char *text, u16b type)
{
    if (!messages) return;
    message_node *newest = messages->newest;
    // Only the newest node is compared: adding A, B, A makes three nodes, while A, A, B makes two,
    // the first with a repeat of 2.
    if (newest && newest->type == type && std::strcmp(newest->text, text) == 0) {
        newest->repeat++;
        return;
    }
    auto *m = static_cast<message_node *>(mem_alloc(sizeof(message_node)));
    *m = message_node{string_make(text), nullptr, newest, type, 1};
    if (newest)
        newest->newer = m;
    else
        messages->oldest = m;
    messages->newest = m;
    messages->count++;
    // The new node is already counted, so the 2049th message makes the count 2049 and one drop
    // brings it back to 2048.
    if (messages->count > messages->max) drop_oldest();
}

u16b messages_num()
{
    return messages ? static_cast<u16b>(messages->count) : 0;
}

const message_node *message_get(u16b age)
{
    if (!messages) return nullptr;
    const message_node *m = messages->newest;
    for (u16b i = 0; m && i < age; i++)
        m = m->older;
    return m;
}

const char *message_str(u16b age)
{
    const message_node *m = message_get(age);
    return m ? m->text : "";
}

u16b message_count(u16b age)
{
    const message_node *m = message_get(age);
    return m ? m->repeat : 0;
}

u16b message_type(u16b age)
{
    const message_node *m = message_get(age);
    return m ? m->type : 0;
}

byte message_color(u16b age)
{
    const message_node *m = message_get(age);
    return m ? message_type_color(m->type) : COLOR_WHITE;
}

void message_color_define(u16b type, byte color)
{
    if (!messages) return;
    // link addresses the pointer that leads to the current entry. After a search without a match
    // it is the null at the list's end, or the head itself when the list is empty, so one store
    // appends.
    message_color_node **link = &messages->colors;
    for (; *link; link = &(*link)->next) {
        if ((*link)->type == type) {
            (*link)->color = color;
            return;
        }
    }
    auto *c = static_cast<message_color_node *>(mem_alloc(sizeof(message_color_node)));
    *c = message_color_node{type, color, nullptr};
    *link = c;
}

byte message_type_color(u16b type)
{
    if (!messages) return COLOR_WHITE;
    for (const message_color_node *c = messages->colors; c; c = c->next)
        if (c->type == type) return c->color ? c->color : COLOR_WHITE;
    return COLOR_WHITE;
}
