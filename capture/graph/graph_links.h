// SPDX-License-Identifier: GPL-2.0-or-later
// Connecting elements of the graph the way the chains describe them.
#pragma once

#include "plexo.h"

typedef struct _GstElement GstElement;

namespace plexo {

// A → B: a's free output to b's free input. When the two cannot meet
// directly and a delivers JPEG, a decoder is put between them (as the
// graph's own converter search would). E_POINTER for a missing element,
// E_FAIL when they cannot be linked.
PlexoResult connectFilters(GstElement *a, GstElement *b);

// Smart Tee output `index` (0 capture, 1 preview) to b's free input. Both
// outputs are made on first use, capture first. The preview output runs on
// its own thread so a slow viewer never holds up the capture output.
PlexoResult connectTeeOutput(int index, GstElement *b);

// Adds an element to the graph if it is not in it yet; false on failure.
bool addToGraph(GstElement *element);

// Unlinks and removes every element of the graph, sets them to NULL.
void removeAllFilters();

// Stops the graph (NULL state); 0 or E_FAIL.
PlexoResult stopGraph();
// Runs the graph; 0 when running, the wait's timeout or E_FAIL otherwise.
// Waits at most the given milliseconds for an asynchronous start.
PlexoResult runGraph(unsigned timeoutMs);

constexpr PlexoResult kTimeout = PLEXO_E_TIMEOUT; // ERROR_TIMEOUT

} // namespace plexo
