/*
 * Works out the subjects of a meeting from its link records, each of which carries two: its own
 * subject and the user's. One private walk over the links feeds the three listing methods, which
 * differ in how they combine those two fields. Links with an own subject are indexed as unique,
 * while those whose own subject is 0 are not, so a meeting can hold several of the latter.
 */
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"

#include <algorithm>
#include <set>

#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

TypeModeIndexation TXiRelationRencontreMatiere::ModeIndexationOrigine(const TypeRelationRencontreMatiere& L) const {
  return L.NumeroMatiere != 0 ? modeUnique : modeNonUnique;
}

template <class TFonction>
void TXiRelationRencontreMatiere::PourLiensDeRencontre(Cardinal ARencontre, TFonction&& AFonction) const {
  for (const Cardinal N : GetListeRelationsDeRencontreMatiere(ARencontre))
    AFonction(N, GetArticle(N, gaException)->FContenu);
}

TCardinalDynArray TXiRelationRencontreMatiere::GetListeRelationsDeRencontreEtMatiere(Cardinal ARencontre,
                                                                                     Cardinal AMatiere) const {
  TypeRelationRencontreMatiere LCle{};
  LCle.NumeroRencontre = ARencontre;
  LCle.NumeroMatiere = AMatiere;
  // The 2 matches only the leading fields, meeting and subject.
  return ListeNumerosDeCle(FIndexRencontreMatiere, LCle, 2);
}

TCardinalDynArray TXiRelationRencontreMatiere::GetListeMatieresDeRencontre(Cardinal ARencontre, bool ATrier) const {
  const Cardinal Vide = FMatieres->NumeroMatiereVide();
  std::set<Cardinal> Matieres;
  PourLiensDeRencontre(ARencontre, [&](Cardinal, const TypeRelationRencontreMatiere& L) {
    // The user's subject wins, and the blank one hides the link's own: if blank is 1, own 5 gives
    // 5 with user 0, 8 with user 8, and nothing with user 1.
    if (L.NumeroMatiereUtilisateur != 0 && L.NumeroMatiereUtilisateur != Vide)
      Matieres.insert(L.NumeroMatiereUtilisateur);
    else if (L.NumeroMatiereUtilisateur == 0 && L.NumeroMatiere != 0)
      Matieres.insert(L.NumeroMatiere);
  });
  if (!ATrier) return {Matieres.begin(), Matieres.end()};
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  FMatieres->InitialiserParcoursIndex(FMatieres->FIndexLibelleCode, LParcours);
  // Label order comes from walking the subjects' index and keeping those in the set; the size test
  // ends the walk once the last one is found.
  while (R.size() < Matieres.size() && FMatieres->Suivant(LParcours))
    if (Matieres.contains(LParcours.FNumero)) R.push_back(LParcours.FNumero);
  return R;
}

TCardinalDynArray TXiRelationRencontreMatiere::GetListeRelationsSansMatiere(Cardinal ARencontre) const {
  const Cardinal Vide = FMatieres->NumeroMatiereVide();
  TCardinalDynArray R;
  PourLiensDeRencontre(ARencontre, [&](Cardinal N, const TypeRelationRencontreMatiere& L) {
    // The own subject must be 0 too: own 5 with a blank user's subject is left out.
    if (L.NumeroMatiere == 0 && (L.NumeroMatiereUtilisateur == 0 || L.NumeroMatiereUtilisateur == Vide)) R.push_back(N);
  });
  std::ranges::sort(R);
  return R;
}

TCardinalDynArray TXiRelationRencontreMatiere::GetListeMatieresOfficiellesDeRencontre(Cardinal ARencontre) const {
  std::set<Cardinal> Matieres;
  PourLiensDeRencontre(ARencontre, [&](Cardinal, const TypeRelationRencontreMatiere& L) {
    if (L.NumeroMatiere != 0) Matieres.insert(L.NumeroMatiere);
  });
  return {Matieres.begin(), Matieres.end()};
}

}  // namespace qv
