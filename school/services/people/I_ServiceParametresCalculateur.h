// Declared with the settings services, in the communication folder.
#pragma once

#include "school/services/communication/I_ServiceParametresCalculateur.h"
