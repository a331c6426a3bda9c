#include "school/stored/assessment/NetTableDor_RelationEleveSousItem.h"

#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "store/NetBase.h"

namespace qv {

void TNetRelationEleveSousItem::ConvertirNetEnXi(const TypeNetRelationEleveSousItem& N, TypeRelationEleveSousItem& X,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  const Byte Genre = static_cast<Byte>(N.GenreIndividu);
  X.GenreIndividu = Genre <= tGI_ProfesseurHistorique ? static_cast<TypeGenreIndividu>(Genre) : tGI_Administratif;
  X.NumeroIndividu = ConvertirIndividuResultat(*this, Genre, N.IdentIndividu, true, AErreur);
}

void TNetRelationEleveSousItem::ConvertirXiEnNet(const TypeRelationEleveSousItem& X, TypeNetRelationEleveSousItem& N,
                                                 TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.GenreIndividu = X.GenreIndividu;
  N.IdentIndividu = ConvertirIndividuResultat(*this, static_cast<Byte>(X.GenreIndividu), X.NumeroIndividu, false, AErreur);
}

void TNetRelationEleveSousItemAvantDorvan::ConvertirNetEnXi(const TypeNetRelationEleveSousItemAvantDorvan& N,
                                                            TypeRelationEleveSousItem& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.NumeroNiveauDAcquisition = NumeroNiveauDeCodeAvantDorvan(GetBaseXi(), N.Evaluation);
  X.GenreIndividu = tGI_Administratif;
  X.NumeroIndividu = 0;
}

// The table is not stored below 12: the converter is registered whether or not it is.
TNetXi* TInstanciateurRelationEleveSousItem::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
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
