#include "school/tables/core/Requetes_EleveVlt.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"

namespace qv {

Cardinal TRequetesEleveVlt::GetClasseDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) const {
  const TypeEnsembleCardinal Classes = FRelations->RessourcesDElevePourGenreALaDate(qv::Classe, ANumeroEleve, ADate);
  return Classes.Count() > 0 ? Classes.GetElement(0) : 0;
}

Cardinal TRequetesEleveVlt::GetClasseDeLElevePourLaPeriode(Cardinal ANumeroEleve, TDateTime ADebut,
                                                           TDateTime AFin) const {
  Cardinal R = 0;
  TDateTime Fin = 0;
  for (Cardinal N : FRelations->RelationsDElevePourGenreSurPeriode(ANumeroEleve, qv::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    if (R == 0 || L.DateFin > Fin) {
      R = L.NumeroRessource;
      Fin = L.DateFin;
    }
  }
  return R;
}

bool TRequetesEleveVlt::EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const {
  return ANumeroGroupe != 0 && FRelations->EleveEstDansRessourceSurPeriode(ANumeroEleve, qv::Groupe, ANumeroGroupe, ADate, ADate);
}

TypeEnsembleCardinal TRequetesEleveVlt::RessourcesDEleveDeGenre(TypeGenreRessource AGenre, Cardinal ANumeroEleve,
                                                                Integer, TDateTime APremiereDate,
                                                                TDateTime ADerniereDate) const {
  return FRelations->RessourcesDElevePourGenreSurPeriode(AGenre, ANumeroEleve, APremiereDate, ADerniereDate);
}

TypeDomaine TRequetesEleveVlt::DomaineDEleveDansRessource(Cardinal ANumeroEleve, TypeGenreRessource AGenre, Integer,
                                                          bool, TDateTime APremiereDate, TDateTime ADerniereDate,
                                                          Cardinal ARessource) const {
  TypeDomaine R;
  if (FAnnee == nullptr) return R;
  for (const Cardinal N :
       FRelations->RelationsDeRessourceEtEleveSurPeriode(ANumeroEleve, AGenre, ARessource, APremiereDate, ADerniereDate)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    const TDateTime LDebut = std::max(L.DateDebut, APremiereDate), LFin = std::min(L.DateFin, ADerniereDate);
    if (LDebut > LFin) continue;
    // A date before the year's first week gives week 0, one after its last week the last week.
    Boolean LDansAnnee = false;
    const Integer A = std::max<Integer>(FAnnee->NumeroSemaineDeDate(LDebut, LDansAnnee), 1);
    const Integer B = std::min<Integer>(FAnnee->NumeroSemaineDeDate(LFin, LDansAnnee), 52);
    if (A <= B) R.InclureIntervalle(A, B);
  }
  return R;
}

// The school base's student queries.
template <>
TRequetesEleveVlt* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEleveVlt>() {
  return EnregistrerRequetes(
      std::make_unique<TRequetesEleveVlt>(Table<TXiRelationRessourceEleve>(), Parametres<TParametresAnnee>()));
}

}  // namespace qv
