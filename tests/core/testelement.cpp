#include "testelement.h"
