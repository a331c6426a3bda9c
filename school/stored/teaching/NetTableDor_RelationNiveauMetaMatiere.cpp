/*
 * Reads the older level links with the shared field copy alone and registers the instantiator;
 * fields the record lacks are not given a value in this method.
 */
#include "school/stored/teaching/NetTableDor_RelationNiveauMetaMatiere.h"

#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"

namespace qv {

void TNetRelationNiveauMetaMatiereDastrelVLTAvant11_0_0::ConvertirNetEnXi(
    const TypeNetRelationNiveauMetaMatiereDastrelVLTAvant11_0_0& ANet, TypeRelationNiveauMetaMatiere& AXi,
    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONNIVEAUMETAMATIERE, &TInstanciateurRelationNiveauMetaMatiere::Instancier)

}  // namespace qv
