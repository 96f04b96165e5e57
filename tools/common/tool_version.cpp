/*
 * Joins the tool's name, a space and ZELVO_VERSION into the --version text.
 */
#include "common/tool_version.h"

std::string ToolVersionText(const char* tool) {
    return std::string(tool) + " " + ZELVO_VERSION;
}
