// What the people of a school base require besides their login records, for the tests that
// create students and teachers in memory.
#pragma once

#include "school/tables/BaseXiVlt.h"

namespace qv {
namespace test {

// Students: the contact parameters, a default exit regime and the establishment of ident 1.
inline void PreparerEleves(TBaseXiVlt& ABase) {
  ABase.Parametres<TParametresContact>()->InitialiserValeurs();
  TypeRegimeSortie R{};
  ABase.Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(ABase.Table<TXiRegimeSortie>()->Creer(R));
  TypeEtablissementBase E{};
  E.Ident = 1;
  ABase.Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
}

// Teachers: a definitive status and the empty subject.
inline void PreparerProfesseurs(TBaseXiVlt& ABase) {
  TypeStatut S;
  ABase.Table<TXiStatut>()->InitialiserContenu(S);
  S.OrigineCreation = OCST_Pre_Definitif;
  ABase.Table<TXiStatut>()->Creer(S);
  TypeMatiere M;
  ABase.Table<TXiMatiere>()->InitialiserContenu(M);
  ABase.Table<TXiMatiere>()->SetNumeroMatiereVide(ABase.Table<TXiMatiere>()->Creer(M));
}

// A teacher rights profile of that label.
inline Cardinal CreerProfilProfesseur(TBaseXiVlt& ABase, const String& ALibelle) {
  TypeAutorisationProfesseur Profil;
  ABase.Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
  Profil.Libelle = ALibelle;
  return ABase.Table<TXiAutorisationProfesseur>()->Creer(Profil);
}

}  // namespace test
}  // namespace qv
