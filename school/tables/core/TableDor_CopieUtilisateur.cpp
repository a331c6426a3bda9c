#include "school/tables/core/TableDor_CopieUtilisateur.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_CopieGroupeUtilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>)
QV_DEFINIR_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe)
    : FCopiesGroupe(ACopiesGroupe) {
  FIndexNom = CreerIndex(false, {u"Nom"});
  FIndexOriginal = CreerIndexFiltre({u"NumeroOriginal"}, &ModeIndexNumeroOriginal<TypeCopieUtilisateur>);
  FIndexCopieGroupe = CreerIndex(false, {u"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur_Base::DeclarerReferences() {
  TXiClientServeur<TypeCopieUtilisateur>::DeclarerReferences();
  DeclarerReferencement(u"NumeroCopieGroupe", FCopiesGroupe, true);
}

QV_FABRIQUE_TABLE_VLT(TXiCopieUtilisateur)

}  // namespace qv
