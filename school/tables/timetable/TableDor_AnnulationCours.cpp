/*
 * Answers which cancellations touch a course, an absence or a set of weeks, and which absences lie
 * behind them. Queries on one course mostly start from NumerosAnnulationsDeCours and the direct
 * query by absence uses the cause index, while the remaining lists filter the whole table through
 * Parcourir. A cancellation stores just the number of its cause, so questions about a resource or
 * its genre need a second read, in FAbsences.
 */
#include "school/tables/timetable/TableDor_AnnulationCours.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"

namespace qv {

namespace {

// Gives the bit of a cause in a TypeGenresAnnulation; a cause without a bit gives 0, which no mask
// can match.
Byte BitDeGenre(TypeCauseAnnulationCours AGenre) {
  switch (AGenre) {
    case cacAbsence: return 1;
    case cacManuelle: return 2;
    case cacPourFairePlace: return 4;
    case cacTemporaire: return 8;
    default: return 0;
  }
}

}  // namespace

// Walks the whole table and keeps the numbers of the records AGarder accepts, in the order of the
// walk. The predicate sees the record but not its number.
template <class TGarder>
TCardinalDynArray TXiAnnulationCours::Parcourir(TGarder&& AGarder) const {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours))
    if (AGarder(GetArticle(LParcours.FNumero, gaException)->FContenu)) R.push_back(LParcours.FNumero);
  return R;
}

TCardinalDynArray TXiAnnulationCours::NumerosAnnulationsDAbsence(Cardinal AAbsence) const {
  TypeAnnulationCours LCle{};
  LCle.GenreCauseAnnulation = cacAbsence;
  LCle.NumeroCauseAnnulation = AAbsence;
  return ListeNumerosDeCle(FIndexCause, LCle);
}

// Tests the same two fields as the index key, but on each record, so the answer does not depend on
// the index.
TCardinalDynArray TXiAnnulationCours::NumerosAnnulationsDAbsenceParParcours(Cardinal AAbsence) const {
  return Parcourir([&](const TypeAnnulationCours& A) {
    return A.GenreCauseAnnulation == cacAbsence && A.NumeroCauseAnnulation == AAbsence;
  });
}

bool TXiAnnulationCours::EstAnnulationParAbsence(Cardinal AAnnulation) const {
  TypeAnnulationCours A;
  return LireArticle(AAnnulation, A) && A.GenreCauseAnnulation == cacAbsence;
}

TypeDomaine TXiAnnulationCours::DomaineDAnnulation(Cardinal AAnnulation) const {
  TypeAnnulationCours A;
  // The product is an intersection: weeks outside the full year are dropped.
  return LireArticle(AAnnulation, A) ? A.DomaineAnnulation * DomaineAnneeComplete : TypeDomaine{};
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationDeCours(Cardinal ACours, TypeGenresAnnulation AGenres) const {
  TypeDomaine R;
  for (const Cardinal N : NumerosAnnulationsDeCours(ACours)) {
    const TypeAnnulationCours& A = GetArticle(N, gaException)->FContenu;
    // With AGenres = 5, causes by absence (1) and to make room (4) pass, while a manual one gives
    // 2 & 5 = 0 and is left out.
    if ((BitDeGenre(A.GenreCauseAnnulation) & AGenres) != 0) R = R + A.DomaineAnnulation;
  }
  return R;
}

TCardinalDynArray TXiAnnulationCours::AbsencesAnnulantCours(Cardinal ACours, TypeDomaine ADomaine,
                                                            TypeGenresRessource AGenres, TypeDomaine& ASemaines) const {
  TCardinalDynArray R;
  // Emptied first, since the loop adds to it and the caller's variable may hold earlier weeks.
  ASemaines = {};
  for (const Cardinal N : NumerosAnnulationsDeCours(ACours)) {
    const TypeAnnulationCours& A = GetArticle(N, gaException)->FContenu;
    if (A.GenreCauseAnnulation != cacAbsence || !EstDomaineCommun(A.DomaineAnnulation, ADomaine)) continue;
    TypeAbsenceRessource LAbsence;
    // A cancellation whose absence cannot be read is skipped. A genre of value 2 is tested with 1
    // << 2 = 4, so AGenres = 6 keeps it.
    if (!FAbsences->LireArticle(A.NumeroCauseAnnulation, LAbsence) ||
        (AGenres & (1u << static_cast<unsigned>(LAbsence.GenreRessource))) == 0)
      continue;
    // One entry is added per cancellation kept, with no removal of duplicates.
    R.push_back(A.NumeroCauseAnnulation);
    // A cancellation on weeks 3 to 8 asked for on weeks 5 to 10 adds weeks 5 to 8.
    ASemaines = ASemaines + A.DomaineAnnulation * ADomaine;
  }
  return R;
}

TCardinalDynArray TXiAnnulationCours::AbsencesDeRessourceAnnulantCours(Cardinal ACours, TypeDomaine ADomaine,
                                                                       Cardinal ARessource,
                                                                       TypeGenreRessource AGenre) const {
  TypeDomaine LSemaines;
  // The single genre becomes a mask of one bit; the weeks are required by the call but not used
  // here.
  TCardinalDynArray R =
      AbsencesAnnulantCours(ACours, ADomaine, static_cast<Byte>(1u << static_cast<unsigned>(AGenre)), LSemaines);
  if (ARessource != 0)
    std::erase_if(R, [&](Cardinal N) { return FAbsences->GetArticle(N, gaException)->FContenu.NumeroRessource != ARessource; });
  return R;
}

TCardinalDynArray TXiAnnulationCours::AnnulationsParAbsencesDeRessource(TypeDomaine ADomaine,
                                                                        TypeGenreRessource AGenre, Cardinal ACours,
                                                                        Cardinal ARessource) const {
  // The cancellation's own fields are tested first, so the absence is read just for the records
  // that pass them.
  return Parcourir([&](const TypeAnnulationCours& A) {
    if (A.GenreCauseAnnulation != cacAbsence || !EstDomaineCommun(A.DomaineAnnulation, ADomaine) ||
        (ACours != 0 && A.NumeroCours != ACours))
      return false;
    TypeAbsenceRessource LAbsence;
    return FAbsences->LireArticle(A.NumeroCauseAnnulation, LAbsence) && LAbsence.GenreRessource == AGenre &&
           (ARessource == 0 || LAbsence.NumeroRessource == ARessource);
  });
}

// The cause plays no part here: cancellations of any kind are listed.
TCardinalDynArray TXiAnnulationCours::AnnulationsSurDomaine(TypeDomaine ADomaine) const {
  return Parcourir([&](const TypeAnnulationCours& A) { return EstDomaineCommun(A.DomaineAnnulation, ADomaine); });
}

}  // namespace qv
