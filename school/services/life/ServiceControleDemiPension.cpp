// The half-board control's service: the meal of each operation checked before any figure of the
// two-meal arrays is read or written; the counts moved by a meal absence's change of states.
#include "school/services/life/ServiceControleDemiPension.h"

#include <limits>

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/GenreRepasVerifie.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"

namespace qv {

// Turns the number received into an index for the two-meal arrays. The argument is unsigned, so
// one comparison covers the whole range: 0 and 1 pass, 2 and above raise. The cast comes after the
// check, so callers may index with the result directly.
TypeGenreRepasEleve GenreRepasVerifie(TXiClientServeur_* ATable, Cardinal AGenreRepas) {
  if (AGenreRepas > Cardinal(RepasSoir)) LeverModificationImpossible(ATable);
  return static_cast<TypeGenreRepasEleve>(AGenreRepas);
}

namespace {

// One count of the meal set to ANombre on an existing control.
void ModifierNombre(TXiControleDemiPension* ATable, Cardinal ANumero, Cardinal AGenreRepas,
                    TypeNombresParRepas TypeControleDemiPension::*AChamp, Cardinal ANombre) {
  // The meal is checked before the control is looked up, so a wrong meal is refused whatever the
  // control number. AChamp is a pointer to member that selects which two-meal array receives the
  // count.
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(ATable, AGenreRepas);
  ModifierArticleExistant(ATable, ANumero, [&](TypeControleDemiPension& C) { (C.*AChamp)[Repas] = ANombre; });
}

}  // namespace

void TServiceControleDemiPension::Creer(TDateTime ADate, TDateTime AHeure, Boolean AVerrouille, Cardinal AGenreRepas,
                                        Cardinal ANbrInscrits, Cardinal ANbrAPreparer, Cardinal ANbrAPreparerSup,
                                        Cardinal ANbrServis, Cardinal ANbrServisSup, Cardinal& ANumeroCree) {
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, AGenreRepas);
  // Date and Heure belong to the whole control; the other figures go to the slot of this meal. The
  // other meal's slot and the expected absences keep what the empty record holds.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeControleDemiPension& C) {
    C.Date = ADate;
    C.Heure = AHeure;
    C.Verrouille[Repas] = AVerrouille;
    C.NombreInscrits[Repas] = ANbrInscrits;
    C.NombreRepasAPreparer[Repas] = ANbrAPreparer;
    C.NombreRepasAPreparerSup[Repas] = ANbrAPreparerSup;
    C.NombreRepasServis[Repas] = ANbrServis;
    C.NombreRepasServisSup[Repas] = ANbrServisSup;
  });
}

void TServiceControleDemiPension::Modifier(Cardinal ANumeroControleDemiPension, Cardinal AGenreRepas,
                                           Cardinal ANbrInscrits, Cardinal ANbrAbsents, Cardinal ANbrAPreparer,
                                           Cardinal ANbrServis, Cardinal ANbrServisSup) {
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, AGenreRepas);
  // Replaces five counts of one meal. The lock, the hour, the supplementary meals to prepare and
  // the other meal's figures stay as stored.
  ModifierArticleExistant(FTable, ANumeroControleDemiPension, [&](TypeControleDemiPension& C) {
    C.NombreInscrits[Repas] = ANbrInscrits;
    C.NombreAbsentsPrevus[Repas] = ANbrAbsents;
    C.NombreRepasAPreparer[Repas] = ANbrAPreparer;
    C.NombreRepasServis[Repas] = ANbrServis;
    C.NombreRepasServisSup[Repas] = ANbrServisSup;
  });
}

void TServiceControleDemiPension::ModifierNombreRepasAPreparerDemiPension(Cardinal ANumeroControleDemiPension,
                                                                          Cardinal ANombre, Cardinal AGenreRepas) {
  ModifierNombre(FTable, ANumeroControleDemiPension, AGenreRepas, &TypeControleDemiPension::NombreRepasAPreparer, ANombre);
}

void TServiceControleDemiPension::ModifierNombreRepasAPreparerSupDemiPension(Cardinal ANumeroControleDemiPension,
                                                                             Cardinal ANombre, Cardinal AGenreRepas) {
  ModifierNombre(FTable, ANumeroControleDemiPension, AGenreRepas, &TypeControleDemiPension::NombreRepasAPreparerSup,
                 ANombre);
}

void TServiceControleDemiPension::ModifierNombreRepasServisDemiPension(Cardinal ANumeroControleDemiPension,
                                                                       Cardinal ANombre, Cardinal AGenreRepas) {
  ModifierNombre(FTable, ANumeroControleDemiPension, AGenreRepas, &TypeControleDemiPension::NombreRepasServis, ANombre);
}

void TServiceControleDemiPension::ModifierNombreRepasServisSupDemiPension(Cardinal ANumeroControleDemiPension,
                                                                          Cardinal ANombre, Cardinal AGenreRepas) {
  ModifierNombre(FTable, ANumeroControleDemiPension, AGenreRepas, &TypeControleDemiPension::NombreRepasServisSup,
                 ANombre);
}

void TServiceControleDemiPension::ModifierVerrouillageDemiPension(Cardinal ANumeroControleDemiPension,
                                                                  Boolean AVerrouille, Cardinal AGenreRepas,
                                                                  TDateTime AHeure, Cardinal ANbrInscrits,
                                                                  Cardinal ANbrAPreparer, Cardinal ANbrServis) {
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, AGenreRepas);
  // Heure is a single value for the control, unlike the lock and the counts, so locking or
  // unlocking either meal replaces the hour for both. The expected absences and both supplementary
  // counts are not touched.
  ModifierArticleExistant(FTable, ANumeroControleDemiPension, [&](TypeControleDemiPension& C) {
    C.Verrouille[Repas] = AVerrouille;
    C.Heure = AHeure;
    C.NombreInscrits[Repas] = ANbrInscrits;
    C.NombreRepasAPreparer[Repas] = ANbrAPreparer;
    C.NombreRepasServis[Repas] = ANbrServis;
  });
}

// Only a date whose control counts registered students or meals to prepare for the meal. A
// forecast withdrawn gives one meal more to prepare, a new one one fewer (while the meal is not
// locked); an effective absence withdrawn one meal more served, a new one one fewer; no count goes
// below 0.
void TServiceControleDemiPension::GererSurModificationGenreAbsenceRepasALaDate(TypeGenreRepasEleve AGenreRepas,
                                                                               TDateTime ADate,
                                                                               TypeSetEtatAbsenceRepas AOldSet,
                                                                               TypeSetEtatAbsenceRepas ANewSet) {
  // An enum parameter can still carry a number outside its named values, so it passes the same
  // check before it indexes an array.
  const TypeGenreRepasEleve Repas = GenreRepasVerifie(FTable, Cardinal(AGenreRepas));
  Cardinal N = 0;
  TypeControleDemiPension C;
  // EstRepasSaisi supplies the control's number in N. When it answers no, or the record can't be
  // read, the method returns silently: a date without figures has nothing to adjust.
  if (!FTable->EstRepasSaisi(Repas, N, ADate) || !FTable->LireArticle(N, C)) return;
  // Moves a count by at most one. With 12, a withdrawal gives 13 and an addition 11. Cardinal is
  // unsigned, so 0 must stay 0 or it would wrap to a huge number, and the maximum stays put for
  // the same reason. Callers never pass both flags true, since each needs the opposite of the
  // other.
  const auto Bouger = [](Cardinal ANombre, bool AEnleve, bool AAjoute) -> Cardinal {
    if (AEnleve) return ANombre < std::numeric_limits<Cardinal>::max() ? ANombre + 1 : ANombre;
    if (AAjoute && ANombre > 0) return ANombre - 1;
    return ANombre;
  };
  // Both counts are computed from C, read before the transaction. Each write sets its own field on
  // the stored record instead of writing C back, so the second write does not undo the first.
  DansTransaction(this, [&] {
    // The lock freezes the meals to prepare only; the meals served below still follow the change.
    if (!C.Verrouille[Repas]) {
      // Going from a forecast to an effective absence, with 50 to prepare and 50 served, gives 51
      // to prepare here and 49 served below. A state present in both sets, or in neither, moves
      // nothing.
      const bool Avant = AOldSet.Contient(EAR_Prevue), Apres = ANewSet.Contient(EAR_Prevue);
      const Cardinal A = Bouger(C.NombreRepasAPreparer[Repas], Avant && !Apres, !Avant && Apres);
      if (A != C.NombreRepasAPreparer[Repas]) ModifierNombreRepasAPreparerDemiPension(N, A, Cardinal(Repas));
    }
    const bool Avant = AOldSet.Contient(EAR_Effective), Apres = ANewSet.Contient(EAR_Effective);
    const Cardinal S = Bouger(C.NombreRepasServis[Repas], Avant && !Apres, !Avant && Apres);
    // Nothing is written when the count has not moved, for instance when it was already at 0.
    if (S != C.NombreRepasServis[Repas]) ModifierNombreRepasServisDemiPension(N, S, Cardinal(Repas));
  });
}

QV_SERVICE_LOCAL(TServiceControleDemiPension)

}  // namespace qv
