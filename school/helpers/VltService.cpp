#include "school/helpers/VltService.h"

#include <algorithm>
#include <set>

#include "school/helpers/AideServicesVlt.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"

namespace qv {

TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) {
  TXiRelationRessourceEleve* Relations = TableCourante<TXiRelationRessourceEleve>();
  TXiService* Services = TableCourante<TXiService>();
  std::set<Cardinal> R;
  if (!Relations || !Services || ANumeroEleve == 0) return {};
  for (Cardinal L : Relations->NumerosRelationsDElevePourGenreSurPeriode(Classe, ANumeroEleve, ADebut, AFin)) {
    const TypeRelationRessourceEleve& Lien = Relations->Lire(L);
    const TDateTime Debut = std::max(ADebut, Lien.DateDebut), Fin = std::min(AFin, Lien.DateFin);
    for (Cardinal S : Services->GetListeServicesDeClasse(Lien.NumeroRessource, false)) R.insert(S);
    for (Cardinal G : Relations->RessourcesDElevePourGenreSurPeriode(Groupe, ANumeroEleve, Debut, Fin).GetTableau())
      for (Cardinal S : Services->GetListeServicesDeGroupe(G, true))
        if (Services->GetNumeroClasse(S) == Lien.NumeroRessource) R.insert(S);
  }
  return TCardinalDynArray(R.begin(), R.end());
}

bool ParcourirServicesDeLEleve(const std::function<bool(Cardinal ANumeroService)>& ARappel, Cardinal ANumeroEleve,
                               TDateTime ADebut, TDateTime AFin) {
  bool Reponse = false;
  for (Cardinal S : ServicesDeLEleve(ANumeroEleve, ADebut, AFin))
    if ((Reponse = ARappel(S))) break;
  return Reponse;
}

}  // namespace qv
