/*
 * Works out what a group's classes imply for it: levels, notation genres and links with staff all
 * start from ClassesDeGroupe, then look up each class found. That lookup and its reverse are
 * virtual in the base class, and the derived class answers both from the student queries. The
 * variants over the school year only supply the first and last dates held by FAnnee. The function
 * at the end builds the object from the base's tables and registers it there.
 */
#include "school/tables/core/Requetes_GroupeVlt.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"

namespace qv {

TDateTime TRequetesGroupe::PremiereDate() const { return FAnnee->GetPremiereDate(); }
TDateTime TRequetesGroupe::DerniereDate() const { return FAnnee->GetDerniereDate(); }

TypeEnsembleCardinal TRequetesGroupe::ListeSurAnneeScolaire(Cardinal AGroupe) const {
  return ClassesDeGroupe(AGroupe, PremiereDate(), DerniereDate());
}

TypeEnsembleCardinal TRequetesGroupe::GroupesDeClasseSurAnneeScolaire(Cardinal AClasse) const {
  return GroupesDeClasse(AClasse, PremiereDate(), DerniereDate());
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const {
  TypeEnsembleCardinal R;
  for (const Cardinal C : ClassesDeGroupe(AGroupe, ADebut, AFin).GetTableau()) {
    TypeClasse L;
    // A class whose record cannot be read is skipped, so a group can have classes and still give
    // no level. Two classes of the same level count once, as R is a set.
    if (FClasses->LireArticle(C, L)) R.Ajouter(L.NumeroNiveau);
  }
  return R;
}

TypeEnsembleCardinal TRequetesGroupe::NiveauxDeGroupeSurAnneeScolaire(Cardinal AGroupe) const {
  return NiveauxDeGroupe(AGroupe, PremiereDate(), DerniereDate());
}

Cardinal TRequetesGroupe::NiveauDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const {
  const TypeEnsembleCardinal L = NiveauxDeGroupe(AGroupe, ADebut, AFin);
  return L.Count() == 1 ? L.GetElement(0) : 0;
}

TypeGenresNotation TRequetesGroupe::GenresNotationDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const {
  TypeGenresNotation R = 0;
  for (const Cardinal C : ClassesDeGroupe(AGroupe, ADebut, AFin).GetTableau()) {
    TypeClasse L;
    // A genre of value 3 sets bit 3, the mask 8. The mask is one Byte, so only values 0 to 7
    // survive the cast.
    if (FClasses->LireArticle(C, L)) R |= static_cast<TypeGenresNotation>(1u << static_cast<unsigned>(L.GenreNotation));
  }
  return R;
}

TypeGenreNotation TRequetesGroupe::GenreNotationDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const {
  const TypeGenresNotation L = GenresNotationDeGroupe(AGroupe, ADebut, AFin);
  if (L == 0) return TypeGenreNotation::Aucun;
  // L & (L - 1) removes the lowest set bit, so it is nonzero once two genres are present: 6 & 5 is
  // 4, while 4 & 3 is 0.
  if ((L & (1u << static_cast<unsigned>(TypeGenreNotation::Multiple))) != 0 || (L & (L - 1)) != 0)
    return TypeGenreNotation::Multiple;
  // One single bit is left here and the loop finds its position, 4 giving 2. With L at 0 it would
  // never end, hence the earlier return.
  unsigned N = 0;
  while ((L >> N) != 1) ++N;
  return static_cast<TypeGenreNotation>(N);
}

TypeGenresNotation TRequetesGroupe::GenresNotationDeGroupeSurAnneeScolaire(Cardinal AGroupe) const {
  return GenresNotationDeGroupe(AGroupe, PremiereDate(), DerniereDate());
}

TypeGenreNotation TRequetesGroupe::GenreNotationDeGroupeSurAnneeScolaire(Cardinal AGroupe) const {
  return GenreNotationDeGroupe(AGroupe, PremiereDate(), DerniereDate());
}

bool TRequetesGroupe::PersonnelLieAGroupe(Cardinal APersonnel, Cardinal AGroupe) const {
  for (const Cardinal C : ListeSurAnneeScolaire(AGroupe).GetTableau())
    if (FPersonnels->EstPersonnelDeClasse(APersonnel, C)) return true;
  return false;
}

TypeEnsembleCardinal TRequetesGroupeVlt::ClassesDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const {
  // The kind wanted comes first and the kind of the known number second; GroupesDeClasse swaps the
  // two.
  return FEleves->RessourcesLieesParEleves(TypeGenreRessource::Classe, Groupe, ADebut, AFin, AGroupe);
}

TypeEnsembleCardinal TRequetesGroupeVlt::GroupesDeClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const {
  return FEleves->RessourcesLieesParEleves(Groupe, TypeGenreRessource::Classe, ADebut, AFin, AClasse);
}

// The school base's group queries.
template <>
TRequetesGroupeVlt* TBaseXiDor::CreerRequetesReellesVlt<TRequetesGroupeVlt>() {
  return EnregistrerRequetes(std::make_unique<TRequetesGroupeVlt>(
      Parametres<TParametresAnnee>(), Table<TXiClasse>(), Table<TXiRelationPersonnelRessource>(),
      Requetes<TRequetesEleveVlt>()));
}

}  // namespace qv
