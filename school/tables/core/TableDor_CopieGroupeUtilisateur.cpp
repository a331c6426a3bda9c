#include "school/tables/core/TableDor_CopieGroupeUtilisateur.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCopieGroupeUtilisateur_Base, TXiClientServeur<TypeCopieGroupeUtilisateur>)
QV_DEFINIR_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)

TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base() {
  FIndexNom = CreerIndex(false, {u"Nom"});
  FIndexOriginal = CreerIndexFiltre({u"NumeroOriginal"}, &ModeIndexNumeroOriginal<TypeCopieGroupeUtilisateur>);
}

QV_FABRIQUE_TABLE_VLT(TXiCopieGroupeUtilisateur)

}  // namespace qv
