// Placeholder until the random source lands.
#include "generator/random_source.h"
