/*
 * Names a stream manager after the class of its object.
 */
#include "admin/ImplGestionFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionFlux, TObjetInterfacable)

String TGestionFlux::GetNom() { return ClasseObjet().NomClasse(); }

}  // namespace qv
