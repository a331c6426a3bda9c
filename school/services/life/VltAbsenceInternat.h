// The boarding absences of the current school base: a student's absence by its start, those that
// overlap a period, the text of its dates, and the wrappers of the boarding absences' service
// (guarded calls: one nested level, rolled back and false when anything raises).
//
//   if (TAbsenceInternat::NombreAbsencesInternatDEleve(E, Debut, Fin) > 0) ...
#pragma once

#include "core/base/Types.h"

namespace qv {

struct TypeAbsenceInternat;

class TAbsenceInternat {
 public:
  TAbsenceInternat() = delete;
  // The absence of the record's student starting on the record's start date, in base A_IBase (-1:
  // the current base); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const TypeAbsenceInternat& AAbsenceInternat);
  static Cardinal GetArticleNumero(const TypeAbsenceInternat& AAbsenceInternat) {
    return GetArticleNumero(-1, AAbsenceInternat);
  }
  // The student's absences that overlap [ADateDebut, ADateFin] (bounds included), by start.
  static TCardinalDynArray ListeAbsencesInternatDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static Integer NombreAbsencesInternatDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // "du dd/mm au dd/mm"; for a one-day absence the day's short name, a space and "dd/mm".
  // EExceptionArticleInexistant for an unknown number.
  static String StrDate(Cardinal ANumero);
};

// The wrappers of the boarding absences' service. The creation makes the new absence current.
bool CreerAbsenceInternatCourante(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin, Cardinal ANumeroMotif);
bool ModifierReglementAbsenceInternat(Cardinal ANumero, bool AReglement);
bool ModifierEnvoyerLettreAbsenceInternat(Cardinal ANumero, bool AEnvoyerLettre);
bool ModifierEnvoyerSMSAbsenceInternat(Cardinal ANumero, bool AEnvoyerSMS);
bool ModifierDateEcheanceAbsenceInternat(Cardinal ANumero, TDateTime ADateEcheance);
bool ModifierLettreTypeAbsenceInternat(Cardinal ANumero, Cardinal ANumeroLettreType);
bool ModifierSMSTypeAbsenceInternat(Cardinal ANumero, Cardinal ANumeroSMSType);
bool SupprimerAbsenceInternat(Cardinal ANumero);
// An empty array answers true; the elements under OOT_ContinuerSiErreur, false when one fails.
bool SupprimerTableauAbsencesInternat(const TCardinalDynArray& ANumeros);
bool ConvertirAbsencesInternatSuivantJoursOuvresEtFeries();

}  // namespace qv
