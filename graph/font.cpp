/*
 * Answers null for every character code, so DrawGlyph draws nothing.
 */
#include "graph/graph.h"

const std::uint8_t* GlyphRows(unsigned char) { return nullptr; }
