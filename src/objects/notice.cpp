// What the player learns of worn objects from what happens.
#include "objects/notice.h"

void object_notice_flag(int word, u32b flag)
{
    (void)word;
    (void)flag;
}
