#include "graph/graph.h"

#include <gtest/gtest.h>
