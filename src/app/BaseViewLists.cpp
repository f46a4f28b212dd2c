#include "app/BaseView.h"
