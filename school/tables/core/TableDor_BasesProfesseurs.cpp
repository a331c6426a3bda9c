#include "school/tables/core/TableDor_BasesProfesseurs.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"

#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiBasesProfesseurs, TXiBasesProfesseurs_Base)

TCardinalDynArray TXiBasesProfesseurs::ListeBasesDuProfesseur(Cardinal ANumeroProfesseur) const {
  TypeBasesProfesseurs Cle;
  Cle.NumeroProfesseur = ANumeroProfesseur;
  return ListeNumerosDeCle(FIndex3, Cle);
}

QV_FABRIQUE_TABLE_VLT(TXiBasesProfesseurs)

}  // namespace qv
