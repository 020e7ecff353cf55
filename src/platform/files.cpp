// Placeholder until the path layer lands.
#include "platform/files.h"
