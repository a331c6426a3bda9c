/*
 * Registers the class and gives both parameter steps empty bodies that descendants can override.
 */
#include "store/NetFichierParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetFichierParametres, TNetFichier)

void TNetFichierParametres::LireParametres(IBinaryFormatter*) {}
void TNetFichierParametres::EcrireParametres(IBinaryFormatter*) {}

}  // namespace qv
