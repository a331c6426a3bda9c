#include "school/stored/assessment/NetTableDor_OrientationEleve.h"

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {

namespace {

// This product's older wishes: the fields copied by name, an older host establishment
// translated, the comment empty, a student gone to the history dropped.
template <class TLayout, class TNet>
void ConvertirOrientationEleveAncienne(TLayout& ATable, const TNet& ANet, TypeOrientationEleve& AXi,
                                       TRef<IErreur>& AErreur, Integer AFlag) {
  if constexpr (requires { ANet.SuppressionClient; }) {
    if (AFlag == 2) return;  // below 11, a deletion converts nothing
  }
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  if constexpr (requires { ANet.IdentEtablissementAccueil; })
    AXi.NumeroEtablissement =
        NumeroEtablissementAccueilAvantDorvan(ATable, ANet.IdentEtablissementAccueil, false, AErreur, ANet.Ident);
  AXi.Commentaire.clear();
  if (AXi.NumeroEleve == 0) AbandonnerSiEleveHistorique(ATable.GetConvertisseurs(), ANet.IdentEleve, AErreur);
}

}  // namespace

QV_CONVERSIONS_OrientationEleve
QV_COPIES_SANS_SUPPRESSION(TNetOrientationEleve, TypeNetOrientationEleve, TypeOrientationEleve)

QV_INSTANCIATEUR_NET_DOR(ORIENTATIONELEVE, &TInstanciateurOrientationEleve::Instancier)

}  // namespace qv
