/*
 * Looks up resource absences by filling the leading fields of a key and querying one of three
 * indexes: by motive, by first place or by last place. ChercherALaPlace walks the last for both
 * place queries. Existante and Chercher fetch a record, the former raising when it is missing and
 * the latter returning null.
 */
#include "school/tables/life/TableDor_AbsenceRessource.h"

#include <algorithm>

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"

namespace qv {

void TXiAbsenceRessource::DeclarerValeursInterdites() {
  TXiAbsenceRessource_Base::DeclarerValeursInterdites();
  const auto Interdire = [this](TypeGenreRessource AGenre, Cardinal ANumero) {
    // A number of 0 means the built-in element is not known yet. Declaring it would forbid the
    // value 0 itself for that genre.
    if (ANumero != 0) DeclarerValeurInterditeParGenre(u"NumeroRessource", Integer(AGenre), ANumero);
  };
  Interdire(TypeGenreRessource::Classe, FClasses->NumeroClasseVide());
  Interdire(PartieDivision, FParties->NumeroPartieVide());
  Interdire(Professeur, FProfesseurs->NumeroProfesseurVide());
}

Cardinal TXiAbsenceRessource::GetNumeroAbsence(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif,
                                               Cardinal APlaceDebut) const {
  TypeAbsenceRessource LCle{};
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  LCle.NumeroMotif = AMotif;
  LCle.PlaceDebut = APlaceDebut;
  // The key is complete, so the four fields must all be set: one left at zero by LCle{} would
  // search for another absence.
  return NumeroDeCle(FIndexRessourceMotifDebut, LCle);
}

TCardinalDynArray TXiAbsenceRessource::GetListeAbsencesDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) const {
  TypeAbsenceRessource LCle{};
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  return ListeNumerosDeCle(FIndexRessourceDebut, LCle, 2);
}

TCardinalDynArray TXiAbsenceRessource::GetListeAbsencesDeRessourceParFin(Cardinal ARessource,
                                                                        TypeGenreRessource AGenre) const {
  TypeAbsenceRessource LCle{};
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  return ListeNumerosDeCle(FIndexRessourceFin, LCle, 2);
}

bool TXiAbsenceRessource::AbsenceContientPlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const {
  const TypeAbsenceRessource& A = Existante(ANumero);
  // Bounds are inclusive: an absence over 10 to 20 contains 12 to 20 but not 12 to 21.
  return A.PlaceDebut <= APlaceDebut && APlaceFin <= A.PlaceFin;
}

bool TXiAbsenceRessource::AbsenceChevauchePlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const {
  const TypeAbsenceRessource& A = Existante(ANumero);
  // Negates the two ways of being apart. An absence over 10 to 20 shares place 20 with 20 to 25,
  // and nothing with 21 to 25.
  return !(A.PlaceFin < APlaceDebut || APlaceFin < A.PlaceDebut);
}

bool TXiAbsenceRessource::ToutesDeMemeMotif(const TCardinalDynArray& AAbsences) const {
  if (AAbsences.empty()) return false;
  const Cardinal LMotif = Existante(AAbsences.front()).NumeroMotif;
  bool LMeme = true;
  // Existante stands left of && so that it runs for every number, even after a difference is
  // found. Swapping the operands would let a missing absence later in the list go unreported.
  for (const Cardinal N : AAbsences) LMeme = Existante(N).NumeroMotif == LMotif && LMeme;
  return LMeme;
}

const TypeAbsenceRessource& TXiAbsenceRessource::Existante(Cardinal ANumero) const {
  const TArticle<TypeAbsenceRessource>* L = nullptr;
  if (!ChercherArticle(ANumero, L)) throw EExceptionArticleInexistant(this, ANumero);
  // The reference points into the article the table found, not to a copy, so it must not outlive
  // that article.
  return L->FContenu;
}

const TypeAbsenceRessource* TXiAbsenceRessource::Chercher(Cardinal ANumero) const {
  const TArticle<TypeAbsenceRessource>* L = nullptr;
  return ChercherArticle(ANumero, L) ? &L->FContenu : nullptr;
}

bool TXiAbsenceRessource::EstAbsenceAvecAccompagnateurs(Cardinal ANumero) const {
  const TypeAbsenceRessource* A = Chercher(ANumero);
  // The null test must stay first. The motive's status is asked for the teacher genre, although
  // the absent resource is a group, class or part.
  return A && EstGenreRessourceClasse(A->GenreRessource) &&
         FMotifs->GetStatutMotif(A->NumeroMotif, Professeur) == Accompagnateur;
}

// A null AMotif accepts any motive; a pointer is used so that 0 remains a motive that can be asked
// for.
bool TXiAbsenceRessource::ChercherALaPlace(TypeGenreRessource AGenre, Cardinal ARessource, const Cardinal* AMotif,
                                           Cardinal APlace, Cardinal& ANumero) const {
  ANumero = 0;
  TypeAbsenceRessource LCle{};
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ARessource;
  LCle.PlaceFin = APlace;
  // From the first absence of the resource ending at or after the place.
  TypeParcoursXi LParcours;
  // Absences ending before the place cannot hold it, so the walk skips them by starting at
  // PlaceFin = APlace.
  InitialiserParcoursSurCle(FIndexRessourceFin, LCle, 3, LParcours);
  while (Suivant(LParcours)) {
    const TypeAbsenceRessource& A = ArticleParcours(LParcours)->FContenu;
    if (A.GenreRessource != AGenre || A.NumeroRessource != ARessource) break;
    // For place 15, absences over 3 to 10, 12 to 18 and 14 to 30 give 12 to 18, the first by last
    // place. An absence starting after the place does not stop the walk, since one ending later
    // may have begun earlier.
    if (A.PlaceDebut <= APlace && APlace <= A.PlaceFin && (!AMotif || A.NumeroMotif == *AMotif)) {
      ANumero = LParcours.FNumero;
      return true;
    }
  }
  return false;
}

bool TXiAbsenceRessource::GetAbsenceDeRessourceALaPlace(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace,
                                                        Cardinal& ANumero) const {
  return ChercherALaPlace(AGenre, ARessource, nullptr, APlace, ANumero);
}

bool TXiAbsenceRessource::GetAbsenceDeRessourceALaPlaceEtMotif(TypeGenreRessource AGenre, Cardinal ARessource,
                                                               Cardinal AMotif, Cardinal APlace, Cardinal& ANumero) const {
  return ChercherALaPlace(AGenre, ARessource, &AMotif, APlace, ANumero);
}

TypeDomaine TXiAbsenceRessource::DomaineDAbsence(Cardinal ANumero) const {
  TypeAbsenceRessource A;
  if (!LireArticle(ANumero, A) || !FGrille || A.PlaceFin < A.PlaceDebut) return {};
  // A negative number of places per day counts as 0, which the next test turns into an empty
  // result before any division.
  const Int64 LPlacesSemaine = Int64(std::max(FGrille->PlacesParJour(), 0)) * 7;
  if (LPlacesSemaine == 0) return {};
  // With 10 places a day a week has 70, so an absence over 65 to 145 runs from week 65 / 70 + 1 =
  // 1 to week 145 / 70 + 1 = 3.
  TypeDomaine R;
  // Weeks past 52 fall outside every set of weeks.
  const Int64 LDebut = A.PlaceDebut / LPlacesSemaine + 1, LFin = std::min<Int64>(A.PlaceFin / LPlacesSemaine + 1, 52);
  // An absence starting at place 3640 on that grid begins in week 53 and adds nothing; only the
  // last week is capped at 52.
  if (LDebut <= 52) R.InclureIntervalle(static_cast<Integer>(LDebut), static_cast<Integer>(LFin));
  return R;
}

}  // namespace qv
