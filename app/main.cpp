// Program entry. The server's application object is not built yet: this entry initialises the
// object-model layer and says what it can do.
#include <cstdio>

#include "core/Initialisation.h"

int main() {
  qv::InitialiserCore();
  std::printf("Quorvale : serveur en construction. Le noyau objet est initialisé ; "
              "le serveur réseau n'existe pas encore.\n");
  return 0;
}
