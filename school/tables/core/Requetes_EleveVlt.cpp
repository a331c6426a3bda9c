#include "school/tables/core/Requetes_EleveVlt.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Groupe.h"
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

Cardinal TRequetesEleveVlt::GetClasseDeLEleve(Cardinal ANumeroEleve) const {
  return FAnnee ? GetClasseDeLElevePourLaPeriode(ANumeroEleve, FAnnee->GetPremiereDate(), FAnnee->GetDerniereDate()) : 0;
}

TCardinalDynArray TRequetesEleveVlt::GetListeElevesDeLaClassePourLAnnee(Cardinal ANumeroClasse) const {
  TCardinalDynArray R;
  for (const Cardinal E : ElevesDeRessourceSurAnneeScolaire(qv::Classe, ANumeroClasse).GetTableau())
    if (GetClasseDeLEleve(E) == ANumeroClasse) R.push_back(E);
  return R;
}

bool TRequetesEleveVlt::EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const {
  return ANumeroGroupe != 0 && FRelations->EleveEstDansRessourceSurPeriode(ANumeroEleve, qv::Groupe, ANumeroGroupe, ADate, ADate);
}

TypeEnsembleCardinal TRequetesEleveVlt::RessourcesDEleveDeGenre(TypeGenreRessource AGenre, Cardinal AEleve,
                                                                Byte AOption, TDateTime ADebut, TDateTime AFin) const {
  if (AGenre != Groupe && AGenre != qv::Classe) return {};
  TypeEnsembleCardinal R = FRelations->RessourcesDElevePourGenreSurPeriode(AGenre, AEleve, ADebut, AFin);
  if (AGenre == Groupe && FGroupes && (AOption == 1 || AOption == 3)) {
    TypeEnsembleCardinal LGardes;
    for (const Cardinal G : R.GetTableau()) {
      TypeGroupe L;
      const bool LAuto = FGroupes->LireArticle(G, L) && L.MAJAutoDepuisKRT;
      if (LAuto == (AOption == 3)) LGardes.Ajouter(G);
    }
    return LGardes;
  }
  return R;
}

TypeDomaine TRequetesEleveVlt::DomaineDEleveDansRessource(Cardinal AEleve, TypeGenreRessource AGenre, Byte,
                                                          bool, TDateTime ADebut, TDateTime AFin,
                                                          Cardinal ARessource) const {
  TypeDomaine R;
  if (!FAnnee || (AGenre != Groupe && AGenre != qv::Classe && AGenre != PartieDivision)) return R;
  for (const Cardinal N : FRelations->RelationsDeRessourceEtEleveSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    Boolean LDansAnnee = false;
    const Integer S1 = FAnnee->NumeroSemaineDeDate(std::max(L.DateDebut, ADebut), LDansAnnee);
    const Integer S2 = FAnnee->NumeroSemaineDeDate(std::min(L.DateFin, AFin), LDansAnnee);
    if (S1 <= S2) R.InclureIntervalle(std::max(S1, 1), std::min(S2, 52));
  }
  return R * DomaineAnneeComplete;
}

TypeDomaine TRequetesEleveVlt::DomaineDEleveDansRessourceSurAnneeScolaire(Cardinal AEleve, TypeGenreRessource AGenre,
                                                                          Cardinal ARessource) const {
  if (!FAnnee) return {};
  return DomaineDEleveDansRessource(AEleve, AGenre, 0, false, FAnnee->GetPremiereDate(), FAnnee->GetDerniereDate(),
                                    ARessource);
}

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeRessourceSurAnneeScolaire(TypeGenreRessource AGenre,
                                                                          Cardinal ARessource) const {
  if (!FAnnee) return {};
  return FRelations->ElevesDeRessourceSurPeriode(ARessource, AGenre, FAnnee->GetPremiereDate(),
                                                 FAnnee->GetDerniereDate());
}

TypeEnsembleCardinal TRequetesEleveVlt::RessourcesLieesParEleves(TypeGenreRessource AGenreResultat,
                                                                 TypeGenreRessource AGenreSource, TDateTime ADebut,
                                                                 TDateTime AFin, Cardinal ASource) const {
  TypeEnsembleCardinal R;
  for (const Cardinal N : FRelations->NumerosRelationsDeRessourceSurPeriode(AGenreSource, ASource, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    R.AjouterEnsemble(FRelations->RessourcesDElevePourGenreSurPeriode(
        AGenreResultat, L.NumeroEleve, std::max(L.DateDebut, ADebut), std::min(L.DateFin, AFin)));
  }
  return R;
}

// The school base's student queries.
template <>
TRequetesEleveVlt* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEleveVlt>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEleveVlt>(Table<TXiRelationRessourceEleve>(),
                                                                 Parametres<TParametresAnnee>(), Table<TXiGroupe>()));
}

}  // namespace qv
