// The meal absences of the current school base: a student's absence of a date, those of a
// period (all, the midday ones, the evening ones) and their counts, the text of the meals
// missed, what an absence says (settled, missed meals, letters and text messages sent, its day),
// and the wrappers of the meal absences' service (guarded calls: one nested level, rolled back
// and false when anything raises).
//
//   if (TAbsenceRepas::NombreAbsencesRepasMidiDEleve(E, Debut, Fin) > 0) ...
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/Type_EtatAbsenceRepas.h"

namespace qv {

struct TypeAbsenceRepas;

class TAbsenceRepas {
 public:
  TAbsenceRepas() = delete;
  // The student's absence of exactly that date and time, in base A_IBase (-1: the current
  // base); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, Cardinal ANumeroEleve, TDateTime ADateRepas);
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, TDateTime ADateRepas) {
    return GetArticleNumero(-1, ANumeroEleve, ADateRepas);
  }
  // The student's absences dated in [ADateDebut, ADateFin], in date order; none dated before the
  // school year's first day.
  static TCardinalDynArray ListeAbsencesRepasDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // Those of them whose midday (evening) meal is missed, and their counts.
  static TCardinalDynArray ListeAbsencesRepasMidiDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static TCardinalDynArray ListeAbsencesRepasSoirDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static Integer NombreAbsencesRepasMidiDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static Integer NombreAbsencesRepasSoirDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // "Midi", "Soir" or "Midi et Soir" (translated) for the meals missed; empty for none.
  // EExceptionArticleInexistant for an unknown number.
  static String StrGenre(Cardinal ANumero);
};

class TGestionAbsenceRepas : public TAbsenceRepas {
 public:
  // False for an absence that does not exist.
  static bool EstReglee(Cardinal ANumero);
  // The meal is missed: its set holds the validated state.
  static bool EstAbsRepasMidi(const TypeAbsenceRepas& AAbsence);
  static bool EstAbsRepasSoir(const TypeAbsenceRepas& AAbsence);
  static bool EstAbsRepasMidi(Cardinal ANumero);
  static bool EstAbsRepasSoir(Cardinal ANumero);
  // Its follow-ups sent a letter (only to the guardians when asked), a text message.
  static bool AUneLettreEnvoyee(Cardinal ANumero, bool AUniquementAuxResponsables);
  static bool AUnSMSEnvoye(Cardinal ANumero);
  // Its date's whole day is ADate's.
  static bool EstDuJour(Cardinal ANumero, TDateTime ADate);
};

// The wrappers of the meal absences' service.
bool CreerAbsenceRepas(Cardinal ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                       TypeSetEtatAbsenceRepas ASetEtatRepas, Cardinal& ANumeroCree);
bool ModifierGenresRepasAbsence(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas, TypeSetEtatAbsenceRepas ASetEtatRepas);
bool ModifierReglementAbsenceRepas(Cardinal ANumero, bool AReglement);
bool ModifierEnvoyerSMSAbsenceRepas(Cardinal ANumero, bool AEnvoyerSMS);
bool ModifierEnvoyerLettreAbsenceRepas(Cardinal ANumero, bool AEnvoyerLettre);
bool ModifierLettreTypeAbsenceRepas(Cardinal ANumero, Cardinal ANumeroLettreType);
bool ModifierSMSTypeAbsenceRepas(Cardinal ANumero, Cardinal ANumeroSMSType);
bool SupprimerAbsenceRepas(Cardinal ANumero);

// The current student's absence of that date made current; false when he has none.
bool ExisteAbsenceRepasEleveCourant(TDateTime ADate);
// The current student missed that meal of that date (the imports): a new absence validated, or
// his absence's meal validated (and forecast while its forecast may still change); true, nothing
// changed, when it is validated already.
bool AjouterAbsenceRepasEleveCourant(TypeGenreRepasEleve AGenreRepas, TDateTime ADate);

}  // namespace qv
