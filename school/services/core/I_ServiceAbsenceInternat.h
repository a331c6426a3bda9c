// The boarding absences' remote service, IServiceAbsenceInternat: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. The service is
// declared in school/services/followup/ServiceAbsenceInternat.service, whose operations are these,
// in this order (its written class checks it); the students' deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes a remote interface as data: the operation list hands each operation to a macro M
// supplied by whoever expands it. QV_INTERFACE_SERVICE makes the interface from a name and a GUID,
// and callers get an instance out of a proxy list. The conversion list is tied to the operations
// by parameter name alone, so a parameter renamed in one has to be renamed in the other. Absences,
// students, reasons, letter types and SMS types all travel as plain Cardinal; only that second
// list tells which table a number belongs to.
class TListeProxiesServicesInvocables;

// Single form: ModifierMotif with Cardinal and ANumeroMotif becomes M(void, ModifierMotif,
// (Valeur, Cardinal, ANumeroAbsenceInternat), (Valeur, Cardinal, ANumeroMotif)).
#define QV_ABSENCE_INTERNAT_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroAbsenceInternat), (Valeur, T, N))
// Array form: one value for all the listed absences, with an IResultat returned instead of void.
// Op is used as given, so the Tableau suffix is typed by the caller, and T and N must be repeated
// to match the single form.
#define QV_ABSENCE_INTERNAT_TABLEAU_(M, Op, T, N)                                                       \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauAbsencesInternat), (Valeur, T, N), \
    (Valeur, TypeOptionOperationTableau, AOption))

// An entry inserted in the middle shifts the wire number of all that follow: one placed before
// ModifierMotif would give ModifierMotif the number that ModifierMotifTableau had.
// ConvertirSuivantJoursOuvresEtFeries passes no parameter tuple, so M has to accept an empty tail.
#define QV_METHODES_IServiceAbsenceInternat(M)                                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateDebutAbsence),                     \
    (Valeur, TDateTime, ADateFinAbsence), (Valeur, Cardinal, ANumeroMotif), (Out, Cardinal, ANumeroCree))     \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierDateDebut, TDateTime, ADateDebutAbsence)                             \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierDateFin, TDateTime, ADateFinAbsence)                                 \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierMotif, Cardinal, ANumeroMotif)                                       \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierMotifTableau, Cardinal, ANumeroMotif)                              \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierReglement, Boolean, AReglement)                                      \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierReglementTableau, Boolean, AReglement)                             \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierDateEcheance, TDateTime, ADateEcheance)                              \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierDateEcheanceTableau, TDateTime, ADateEcheance)                     \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                             \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierLettreTypeTableau, Cardinal, ANumeroLettreType)                    \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                   \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierSMSTypeTableau, Cardinal, ANumeroSMSType)                          \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierEnvoyerLettre, Boolean, AEnvoyerLettre)                              \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierEnvoyerLettreTableau, Boolean, AEnvoyerLettre)                     \
  QV_ABSENCE_INTERNAT_CHAMP_(M, ModifierEnvoyerSMS, Boolean, AEnvoyerSMS)                                    \
  QV_ABSENCE_INTERNAT_TABLEAU_(M, ModifierEnvoyerSMSTableau, Boolean, AEnvoyerSMS)                           \
  M(void, ConvertirSuivantJoursOuvresEtFeries)                                                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAbsenceInternat))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAbsencesInternat),                 \
    (Valeur, TypeOptionOperationTableau, AOption))
// Receives only the name and the GUID, so the operation list above has to keep the matching name.
QV_INTERFACE_SERVICE(IServiceAbsenceInternat, "{3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceAbsenceInternat(D)                   \
  D(Numero, ANumeroEleve, TXiEleve)                                 \
  D(Numero, ANumeroMotif, TXiMotifAbsenceEleve)                     \
  D(Numero, ANumeroCree, TXiAbsenceInternat)                        \
  D(Numero, ANumeroAbsenceInternat, TXiAbsenceInternat)             \
  D(Numero, ATableauAbsencesInternat.Elements, TXiAbsenceInternat)  \
  D(Numero, ANumeroLettreType, TXiLettreType)                       \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAbsenceInternat> GetServiceAbsenceInternat(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
