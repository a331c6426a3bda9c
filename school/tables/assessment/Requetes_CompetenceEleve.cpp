#include "school/tables/assessment/Requetes_CompetenceEleve.h"

#include <algorithm>
#include <set>

#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"

namespace qv {

TCardinalDynArray TRequetesCompetenceEleve::ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut,
                                                             TDateTime AFin) const {
  std::set<Cardinal> R;
  if (!FRelations || !FServices || ANumeroEleve == 0) return {};
  for (Cardinal L : FRelations->NumerosRelationsDElevePourGenreSurPeriode(TypeGenreRessource::Classe, ANumeroEleve, ADebut, AFin)) {
    const TypeRelationRessourceEleve& Lien = FRelations->Lire(L);
    const TDateTime Debut = std::max(ADebut, Lien.DateDebut), Fin = std::min(AFin, Lien.DateFin);
    for (Cardinal S : FServices->GetListeServicesDeClasse(Lien.NumeroRessource, false)) R.insert(S);
    for (Cardinal G : FRelations->RessourcesDElevePourGenreSurPeriode(TypeGenreRessource::Groupe, ANumeroEleve, Debut, Fin).GetTableau())
      for (Cardinal S : FServices->GetListeServicesDeGroupe(G, true))
        if (FServices->GetNumeroClasse(S) == Lien.NumeroRessource) R.insert(S);
  }
  return TCardinalDynArray(R.begin(), R.end());
}

TCardinalDynArray TRequetesCompetenceEleve::GetListeServicesLVEDeLEleve(Cardinal ANumeroEleve) const {
  TCardinalDynArray R;
  if (!FAnnee || !FMatieres) return R;
  for (Cardinal S : ServicesDeLEleve(ANumeroEleve, FAnnee->GetPremiereDate(), FAnnee->GetDerniereDate())) {
    TypeService Service;
    TypeMatiere Matiere;
    if (FServices->LireArticle(S, Service) && EstServiceDeMatiere(Service) &&
        FMatieres->LireArticle(Service.NumeroMatiere, Matiere) && Matiere.EstLVE)
      R.push_back(S);
  }
  return R;
}

TCardinalDynArray TRequetesCompetenceEleve::GetListeServicesPourPilier(Cardinal APilier, Cardinal AEleve) const {
  if (APilier != 0 && FPiliers && FPiliers->EstPilierLVEA2(APilier)) return GetListeServicesLVEDeLEleve(AEleve);
  return {0};
}

template <>
TRequetesCompetenceEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCompetenceEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCompetenceEleve>(
      Parametres<TParametresAnnee>(), Table<TXiMatiere>(), Table<TXiPilierDeCompetence>(),
      Table<TXiRelationRessourceEleve>(), Table<TXiService>()));
}

}  // namespace qv
