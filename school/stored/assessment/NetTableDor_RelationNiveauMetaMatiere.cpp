#include "school/stored/assessment/NetTableDor_RelationNiveauMetaMatiere.h"

#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Niveau.h"

namespace qv {

void TNetRelationNiveauMetaMatiereDastrelVLTAvant11_0_0::ConvertirNetEnXi(
    const TypeNetRelationNiveauMetaMatiereDastrelVLTAvant11_0_0& ANet, TypeRelationNiveauMetaMatiere& AXi,
    TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  AXi.NumeroNiveau = IdentVersNumero<TXiNiveau>(ANet.IdentNiveau, true, AErreur, u"IdentNiveau", ANet.Ident);
  AXi.NumeroMetaMatiere = IdentVersNumero<TXiMetaMatiere>(ANet.IdentMetaMatiere, true, AErreur, u"IdentMetaMatiere", ANet.Ident);
  AXi.Ordre = ANet.Ordre;
  AXi.EstAffiche = ANet.EstAffiche;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONNIVEAUMETAMATIERE, &TInstanciateurRelationNiveauMetaMatiere::Instancier)

}  // namespace qv
