#include "school/stored/assessment/NetTableDor_RelationEtablissementLV1.h"

#include "school/tables/contacts/TableDor_LV1.h"
#include "school/tables/contacts/TableDor_RelationEtablissementLV1.h"
#include "school/tables/core/TableDor_Etablissement.h"

namespace qv {

namespace {

// An older link: the host establishment translated into an establishment, then both references
// required (an unknown host establishment reads as 0, with its error).
template <class TNet>
void ConvertirRelationEtablissementAccueilLV1(const TNetXiDor& ATable, const TNet& ANet,
                                              TypeRelationEtablissementLV1& AXi, TRef<IErreur>& AErreur, Integer) {
  const TDictionnaireConvertisseurs* C = ATable.GetConvertisseurs();
  const Cardinal IdentEtablissement =
      C && C->Get(cTranslateurEtablissementAccueilAvantDorvan)
          ? C->Translater(cTranslateurEtablissementAccueilAvantDorvan, ANet.IdentEtablissementAccueil)
          : 0;
  AXi.NumeroEtablissement = ATable.IdentVersNumero<TXiEtablissement>(IdentEtablissement, true, AErreur,
                                                                     u"IdentEtablissementAccueil", ANet.Ident);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);  // the ident and the language, after the establishment's error
}

}  // namespace

QV_CONVERSIONS_RelationEtablissementLV1

QV_INSTANCIATEUR_NET_DOR(RELATIONETABLISSEMENTLV1, &TInstanciateurRelationEtablissementLV1::Instancier)

}  // namespace qv
