/*
 * Defines the single counters instance the header declares, with its defaults.
 */
#include "state/LevelCounters.h"

LevelCounters levelCounters;
