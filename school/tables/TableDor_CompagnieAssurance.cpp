/*
 * Defines the insurance company table, whose constructor builds a unique index on Nom, so two
 * companies cannot share a name.
 */
#include "school/tables/TableDor_CompagnieAssurance.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCompagnieAssurance, TXiClientServeur<TypeCompagnieAssurance>)

TXiCompagnieAssurance::TXiCompagnieAssurance() { FIndexNom = CreerIndex(true, {u"Nom"}); }

}  // namespace qv
