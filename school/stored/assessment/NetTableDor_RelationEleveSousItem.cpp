/*
 * Converts the sub-item results between their stored and table forms, the author being read and
 * written apart from the copied fields. The older layout has a code instead of a level number and
 * no author, so both are worked out on reading. For this product's bases below 12, the
 * instantiator also registers a converter that runs after the read.
 */
#include "school/stored/assessment/NetTableDor_RelationEleveSousItem.h"

#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "store/NetBase.h"

namespace qv {

void TNetRelationEleveSousItem::ConvertirNetEnXi(const TypeNetRelationEleveSousItem& N, TypeRelationEleveSousItem& X,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  LireAuteurResultat(*this, N, X, AErreur);
}

void TNetRelationEleveSousItem::ConvertirXiEnNet(const TypeRelationEleveSousItem& X, TypeNetRelationEleveSousItem& N,
                                                 TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  EcrireAuteurResultat(*this, X, N, AErreur);
}

void TNetRelationEleveSousItemAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEleveSousItemAvantDorvan& N,
                                                            TypeRelationEleveSousItem& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantDorvan::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(GetBaseXi(), N.Evaluation);
  // With no author stored, the genre is set to a fixed valid value and the number to 0, which
  // designates nobody.
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
}

// The table is not stored below 12: the converter is registered whether or not it is.
TNetXi* TInstanciateurRelationEleveSousItem::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // Taken from the base and not from Table, which may be null for the versions that do not store
  // this table. The Get test below keeps a further call from adding the converter twice.
  TDictionnaireConvertisseurs* D = ANetBase->GetConvertisseurs();
  if (D && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({12})) &&
      !D->Get(CNomConvertisseurRelEleveSousItem))
    D->AjouterTranslateur(CNomConvertisseurRelEleveSousItem,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurRelEleveSousItemAvant12>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONELEVESOUSITEM, &TInstanciateurRelationEleveSousItem::Instancier)

}  // namespace qv
