/*
 * Answers who belongs to which resource, and when, by searching indexes over the membership
 * relations. Each query builds a partial key with Cle, picks the index whose leading fields are
 * the known ones, and says how many of them count. The candidates then go through
 * RelationSurPeriode, either from a finished list of numbers (RelationsDeCleSurPeriode) or during
 * an index walk (ParcourirSurPeriode) that a Meme... predicate ends. Methods that return sets drop
 * repeated students or resources; those that return lists keep one number for each relation.
 */
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

namespace {

// Builds a search key, with DateDebut and the fields the caller does not know left at zero. Those
// zeros match nothing by themselves: the field count passed with the key must stop before them.
// For example Cle(genre, 0, student) goes with 2 on FIndexEleveFinRessource, so that the zero date
// and resource are not compared.
TypeRelationRessourceEleve Cle(TypeGenreRessource AGenre, Cardinal ANumeroRessource, Cardinal ANumeroEleve,
                               TDateTime ADateFin = 0) {
  TypeRelationRessourceEleve L{};
  L.GenreRessource = AGenre;
  L.NumeroRessource = ANumeroRessource;
  L.NumeroEleve = ANumeroEleve;
  L.DateFin = ADateFin;
  return L;
}

// End test for walks of FIndexEleveFinRessource. It leaves out DateFin and the resource on
// purpose: they vary inside the run of one student and genre, and comparing them would end the
// walk too early.
bool MemeEleveEtGenre(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
  return A.NumeroEleve == B.NumeroEleve && A.GenreRessource == B.GenreRessource;
}

// End test for walks of FIndexRessourceFinEleve, where the end date and the student vary within
// the run of one resource. The genre is compared too, since a resource is identified by genre and
// number together.
bool MemeRessource(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
  return A.GenreRessource == B.GenreRessource && A.NumeroRessource == B.NumeroRessource;
}

bool MemeGenre(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
  return A.GenreRessource == B.GenreRessource;
}

}  // namespace

// Takes the complete list for the key, then reads each article to test its dates, so the order of
// the index is kept. AN must cover only fields that ACle really fills.
TCardinalDynArray TXiRelationRessourceEleve::RelationsDeCleSurPeriode(TIndexComparaison_* AIndex,
                                                                      const TypeRelationRessourceEleve& ACle,
                                                                      Integer AN, TDateTime ADebut, TDateTime AFin,
                                                                      bool APremiereSeulement) const {
  TCardinalDynArray R;
  for (Cardinal N : ListeNumerosDeCle(AIndex, ACle, AN)) {
    if (!RelationSurPeriode(GetArticle(N, gaException)->FContenu, ADebut, AFin)) continue;
    R.push_back(N);
    // Stopping here saves the reading of the remaining articles, for callers that only ask whether
    // one exists.
    if (APremiereSeulement) break;
  }
  return R;
}

// The end date is part of the key and must match exactly: a membership without end is found with
// DateSansFin, not with 0.
Cardinal TXiRelationRessourceEleve::ChercherRelation(TypeGenreRessource AGenre, Cardinal ANumeroRessource,
                                                     Cardinal ANumeroEleve, TDateTime ADateFin) const {
  return NumeroDeCle(FIndexRessourceEleveFin, Cle(AGenre, ANumeroRessource, ANumeroEleve, ADateFin));
}

// Two fields, genre and resource, bound the search; the relations come by ascending end date
// because DateFin follows them in this index.
TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsDeRessource(Cardinal ANumeroRessource,
                                                                         TypeGenreRessource AGenre) const {
  return ListeNumerosDeCle(FIndexRessourceFinEleve, Cle(AGenre, ANumeroRessource, 0), 2);
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsDEleve(Cardinal ANumeroEleve) const {
  return ListeNumerosDeChamp(FIndexEleveFinRessource, &TypeRelationRessourceEleve::NumeroEleve, ANumeroEleve);
}

// Gives the same relations as NumerosRelationsDElevePourGenreSurPeriode, but filters them during
// the walk instead of listing the key first. The walk starts at the student's first relation of
// the genre, so those that ended before ADebut are visited and refused. The two methods take the
// genre and the student in opposite orders.
TCardinalDynArray TXiRelationRessourceEleve::RelationsDElevePourGenreSurPeriode(Cardinal ANumeroEleve,
                                                                                TypeGenreRessource AGenre,
                                                                                TDateTime ADebut,
                                                                                TDateTime AFin) const {
  TCardinalDynArray R;
  ParcourirSurPeriode(FIndexEleveFinRessource, Cle(AGenre, 0, ANumeroEleve), 2, &MemeEleveEtGenre, ADebut, AFin,
                      [&](Cardinal N, const TypeRelationRessourceEleve&) { R.push_back(N); });
  return R;
}

// The base call has to come first: it zeroes the record and would wipe the two defaults. Without
// DateSansFin the end date would stay 0, and the relation would overlap no period that begins
// after day 0.
void TXiRelationRessourceEleve::InitialiserContenu(TypeRelationRessourceEleve& AEnregistrement) {
  TXiRelationRessourceEleve_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.GenreRessource = qv::Classe;
  AEnregistrement.DateFin = DateSansFin;
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsDElevePourGenreSurPeriode(TypeGenreRessource AGenre,
                                                                                       Cardinal ANumeroEleve,
                                                                                       TDateTime ADebut,
                                                                                       TDateTime AFin) const {
  return RelationsDeCleSurPeriode(FIndexEleveFinRessource, Cle(AGenre, 0, ANumeroEleve), 2, ADebut, AFin);
}

// The genre alone bounds the search, so every relation of the genre is read whatever the period;
// the cost follows the size of the genre, not that of the answer.
TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsDeGenreSurPeriode(TypeGenreRessource AGenre,
                                                                               TDateTime ADebut, TDateTime AFin) const {
  return RelationsDeCleSurPeriode(FIndexRessourceFinEleve, Cle(AGenre, 0, 0), 1, ADebut, AFin);
}

Integer TXiRelationRessourceEleve::NombreRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut,
                                                                    TDateTime AFin) const {
  // Counts relations, not students: a student with two memberships in the period counts twice.
  return static_cast<Integer>(NumerosRelationsDeGenreSurPeriode(AGenre, ADebut, AFin).size());
}

TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDElevePourGenreSurPeriode(TypeGenreRessource AGenre,
                                                                                    Cardinal ANumeroEleve,
                                                                                    TDateTime ADebut,
                                                                                    TDateTime AFin) const {
  // From the relations that end on ADebut: those that ended before are not visited.
  TypeEnsembleCardinal R;
  // Three fields count here, the third being DateFin, which places the start at the first relation
  // ending on or after ADebut. For the period [10, 20] and relations ending on 5, 15 and 30, the
  // walk begins at 15. The overlap test is still needed for the start dates: if the one ending on
  // 30 begins on 25, it is refused because 25 > 20.
  ParcourirSurPeriode(FIndexEleveFinRessource, Cle(AGenre, 0, ANumeroEleve, ADebut), 3, &MemeEleveEtGenre, ADebut, AFin,
                      [&](Cardinal, const TypeRelationRessourceEleve& L) { R.Ajouter(L.NumeroRessource); });
  return R;
}

Cardinal TXiRelationRessourceEleve::PlusPetiteRessourceDElevePourGenreSurPeriode(TypeGenreRessource AGenre,
                                                                               Cardinal ANumeroEleve,
                                                                               TDateTime ADebut,
                                                                               TDateTime AFin) const {
  // Every relation of the student for that genre, from the index of (genre, student) alone, those
  // overlapping the period kept, the smallest resource answered. A student has few relations of
  // a genre; that index's key fits its inline prefix, so its search passes over the prefixes
  // alone (the index by end date compares the coded dates as well), and its numbers come as one
  // range rather than one step of a traversal each.
  Cardinal R = 0;
  // Tells whether R already holds a resource. Without it no number could be smaller than the
  // initial 0 and R would never change.
  bool Trouve = false;
  for (const Cardinal N : NumerosRelationsDElevePourGenre(AGenre, ANumeroEleve)) {
    const TypeRelationRessourceEleve& L = GetArticle(N, gaException)->FContenu;
    // With resources 7, 3 and 5, where the relation to 3 lies outside the period, R goes from 7 to
    // 5 and 5 is returned.
    if (RelationSurPeriode(L, ADebut, AFin) && (!Trouve || L.NumeroRessource < R)) {
      R = L.NumeroRessource;
      Trouve = true;
    }
  }
  return R;
}

// A period reduced to one point, with both bounds included: a relation from 10 to 20 counts on 10
// and on 20. Dates are reals, so 20.5 is already after its end.
TypeEnsembleCardinal TXiRelationRessourceEleve::RessourcesDElevePourGenreALaDate(TypeGenreRessource AGenre,
                                                                                 Cardinal ANumeroEleve,
                                                                                 TDateTime ADate) const {
  return RessourcesDElevePourGenreSurPeriode(AGenre, ANumeroEleve, ADate, ADate);
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsDElevePourGenre(TypeGenreRessource AGenre,
                                                                             Cardinal ANumeroEleve) const {
  // No field count is given: genre and student are the whole key of this index, and the zero
  // resource plays no part.
  return ListeNumerosDeCle(FIndexGenreEleve, Cle(AGenre, 0, ANumeroEleve));
}

Cardinal TXiRelationRessourceEleve::PremiereRelationDElevePourGenre(TypeGenreRessource AGenre,
                                                                    Cardinal ANumeroEleve) const {
  return NumeroDeCle(FIndexGenreEleve, Cle(AGenre, 0, ANumeroEleve));
}

// Mirror of RessourcesDElevePourGenreSurPeriode, from the resource's side: the key's third field
// is again DateFin, so relations that ended before ADebut are skipped by the starting point. A
// student who left and came back within the period appears once in the set.
TypeEnsembleCardinal TXiRelationRessourceEleve::ElevesDeRessourceSurPeriode(Cardinal ANumeroRessource,
                                                                            TypeGenreRessource AGenre, TDateTime ADebut,
                                                                            TDateTime AFin) const {
  TypeEnsembleCardinal R;
  ParcourirSurPeriode(FIndexRessourceFinEleve, Cle(AGenre, ANumeroRessource, 0, ADebut), 3, &MemeRessource, ADebut,
                      AFin, [&](Cardinal, const TypeRelationRessourceEleve& L) { R.Ajouter(L.NumeroEleve); });
  return R;
}

// Walks by hand because ParcourirSurPeriode offers its action no way to stop early. The start and
// the end test must stay those of ElevesDeRessourceSurPeriode, so that this answers true exactly
// when that set is not empty.
bool TXiRelationRessourceEleve::RessourceAElevesSurPeriode(Cardinal ANumeroRessource, TypeGenreRessource AGenre,
                                                           TDateTime ADebut, TDateTime AFin) const {
  const TypeRelationRessourceEleve LCle = Cle(AGenre, ANumeroRessource, 0, ADebut);
  TypeParcoursXi LParcours;
  InitialiserParcoursSurCle(FIndexRessourceFinEleve, LCle, 3, LParcours);
  while (Suivant(LParcours)) {
    const TypeRelationRessourceEleve& L = ArticleParcours(LParcours)->FContenu;
    // The walk runs on into the next resource of the index, so the first article of another
    // resource means none is left to test.
    if (!MemeRessource(L, LCle)) return false;
    if (RelationSurPeriode(L, ADebut, AFin)) return true;
  }
  return false;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::ElevesDeRessource(Cardinal ANumeroRessource,
                                                                  TypeGenreRessource AGenre) const {
  // From day 0 to the greatest end date, so the dates exclude no ordinary membership; past and
  // future ones count alike.
  return ElevesDeRessourceSurPeriode(ANumeroRessource, AGenre, 0, DateSansFin);
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsDeRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                                   Cardinal ANumeroRessource,
                                                                                   TDateTime ADebut,
                                                                                   TDateTime AFin) const {
  return RelationsDeCleSurPeriode(FIndexRessourceFinEleve, Cle(AGenre, ANumeroRessource, 0), 2, ADebut, AFin);
}

// Genre, resource and student are fixed by the key, so only DateFin still orders the list.
// DerniereRelationDeRessourceEtEleveSurPeriode relies on this order; another index here could
// change its answer.
TCardinalDynArray TXiRelationRessourceEleve::RelationsDeRessourceEtEleveSurPeriode(Cardinal ANumeroEleve,
                                                                                   TypeGenreRessource AGenre,
                                                                                   Cardinal ANumeroRessource,
                                                                                   TDateTime ADebut,
                                                                                   TDateTime AFin) const {
  return RelationsDeCleSurPeriode(FIndexRessourceEleveFin, Cle(AGenre, ANumeroRessource, ANumeroEleve), 3, ADebut,
                                  AFin);
}

Cardinal TXiRelationRessourceEleve::DerniereRelationDeRessourceEtEleveSurPeriode(Cardinal ANumeroEleve,
                                                                                 TypeGenreRessource AGenre,
                                                                                 Cardinal ANumeroRessource,
                                                                                 TDateTime ADebut,
                                                                                 TDateTime AFin) const {
  const TCardinalDynArray L =
      RelationsDeRessourceEtEleveSurPeriode(ANumeroEleve, AGenre, ANumeroRessource, ADebut, AFin);
  // The last element ends latest among those that overlap. With relations 1 to 10, 12 to 20 and 26
  // to 30 and the period [5, 25], the third is filtered out and the one ending on 20 is returned.
  // The empty case is tested first because back() needs an element.
  return L.empty() ? 0 : L.back();
}

// Only existence matters, so the order of the index is indifferent and the search stops at the
// first overlap.
bool TXiRelationRessourceEleve::EleveEstDansRessourceSurPeriode(Cardinal ANumeroEleve, TypeGenreRessource AGenre,
                                                                Cardinal ANumeroRessource, TDateTime ADebut,
                                                                TDateTime AFin) const {
  return !RelationsDeCleSurPeriode(FIndexEleveRessourceFin, Cle(AGenre, ANumeroRessource, ANumeroEleve), 3, ADebut,
                                   AFin, true)
              .empty();
}

TCardinalDynArray TXiRelationRessourceEleve::NumerosRelationsIncoherentes(TypeGenreRessource AGenre) const {
  // The widest period keeps every relation of the genre.
  TCardinalDynArray R;
  ParcourirSurPeriode(FIndexRessourceEleveFin, Cle(AGenre, 0, 0), 1, &MemeGenre, -DateSansFin, DateSansFin,
                      [&](Cardinal N, const TypeRelationRessourceEleve& L) {
                        // A reversed relation, say from 30 to 10, fails the overlap test on a
                        // period such as [15, 20] since 30 > 20; hence the bounds wide enough to
                        // let it reach this comparison. Equal dates are coherent: a membership of
                        // one day is not listed.
                        if (L.DateDebut > L.DateFin) R.push_back(N);
                      });
  return R;
}

}  // namespace qv
