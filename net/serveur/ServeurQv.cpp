#include "net/serveur/ServeurQv.h"

namespace qv {}  // namespace qv
