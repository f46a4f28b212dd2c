#include "app/DataControls.h"
