#pragma once

#include <vector>

namespace quenza
{
/** One control of the editor. The end labels stand under a knob's arc; a switch shows `leftLabel`, if it has one. */
struct ControlSpec
{
    const char* id = "";
    const char* label = "";
    const char* leftLabel = "";
    const char* rightLabel = "";
};

/** One titled card of the editor. A title such as "A  TONE" is drawn as a letter badge and a name. */
struct SectionCard
{
    const char* title = "";

    /** Cards of one group share rows; cards with a negative group follow all groups, in balanced rows. */
    int rowGroup = -1;

    std::vector<ControlSpec> controls;
};
} // namespace quenza
