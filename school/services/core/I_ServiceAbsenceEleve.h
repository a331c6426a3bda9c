// The students' absences' remote service, IServiceAbsenceEleve (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. Array operations take absence numbers; a created absence's number comes back in
// ANumeroCree. The service is declared in school/services/followup/ServiceAbsenceEleve.service,
// whose operations are these, in this order; the students' and teachers' deletions reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes one remote service as data: a macro lists its operations once, and whoever expands
// that list supplies the macro M that turns each entry into code. Two helper macros write the
// repeated shapes, a setter for one absence and its counterpart for an array. The interface line
// ties the list to a GUID, and the conversion list names, by parameter, the table whose articles a
// number or record refers to. Callers reach the service through the getter, from a base's proxy
// list.
class TListeProxiesServicesInvocables;

// One absence's setter of one value V named N, then its array form.
#define QV_ABSENCE_ELEVE_CHAMP_(M, Op, T, N) \
  M(void, Op, (Valeur, Cardinal, ANumeroAbsenceEleve), (Valeur, T, N))
// The array form gives one value to all the absences passed: ModifierReglementTableau with AReglee
// true and absences 12 and 15 asks for both to be set to true. Unlike the single setter, it
// returns a result, so a caller has to test that as well as expect exceptions, as
// AppelGardeTableau does with ResultatSansErreur. AOption tells the operation whether to go on
// after an element's error or to cancel. The absences' parameter keeps the name ATableauAbsences
// because the conversion list finds it by that name.
#define QV_ABSENCE_ELEVE_TABLEAU_(M, Op, T, N)                                              \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauAbsences), (Valeur, T, N),     \
    (Valeur, TypeOptionOperationTableau, AOption))

// The order of the entries is the protocol. Creer is at position 0 and is called as 3, Modifier as
// 4, ModifierMotifTableau, at position 5, as 8. An entry inserted, removed or moved shifts the
// number of every one after it, so existing clients would call the wrong operation, and the rights
// found by position would no longer match. ModifierMotifAbsence is written out in full because it
// carries AAvecRegroupement, which its array form lacks. Each line but the last needs its trailing
// backslash, as the whole list is a single macro.
#define QV_METHODES_IServiceAbsenceEleve(M)                                                               \
  M(void, Creer, (Const, TypeAbsenceEleve, AAbsenceEleve), (Valeur, Boolean, AAffecterStatutMotif),        \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAbsenceEleve), (Const, TypeAbsenceEleve, AAbsenceEleve))     \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierPlaceFin, Cardinal, APlaceFin)                                        \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierPlaceDebut, Cardinal, APlaceDebut)                                    \
  M(void, ModifierMotifAbsence, (Valeur, Cardinal, ANumeroAbsenceEleve), (Valeur, Cardinal, ANumeroMotif), \
    (Valeur, Boolean, AAvecRegroupement))                                                                  \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierMotifTableau, Cardinal, ANumeroMotif)                               \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierDJBulletin, Integer, ADJBulletin)                                     \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierCauseSante, Boolean, ACauseSante)                                     \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierRecevabiliteMotif, Boolean, AMotifRecevable)                          \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierRecevabiliteTableau, Boolean, ARecevable)                           \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierHorsEtablissement, Boolean, AHorsEtablissement)                       \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierReglement, Boolean, AReglee)                                          \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierReglementTableau, Boolean, AReglee)                                 \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                              \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierLettreTypeTableau, Cardinal, ANumeroLettreType)                     \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierLettreTypeEntreprise, Cardinal, ANumeroLettreTypeEntreprise)          \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierLettreTypeEntrepriseTableau, Cardinal, ANumeroLettreTypeEntreprise) \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierProfesseur, Cardinal, ANumeroProfesseur)                              \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                    \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierSMSTypeTableau, Cardinal, ANumeroSMSType)                           \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierDateEcheance, TDateTime, ADateEcheance)                               \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierDateEcheanceTableau, TDateTime, ADateEcheance)                      \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierEnvoyerLettre, Boolean, AEnvoyerLettre)                               \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierEnvoyerLettreTableau, Boolean, AEnvoyerLettre)                      \
  QV_ABSENCE_ELEVE_CHAMP_(M, ModifierEnvoyerSMS, Boolean, AEnvoyerSMS)                                     \
  QV_ABSENCE_ELEVE_TABLEAU_(M, ModifierEnvoyerSMSTableau, Boolean, AEnvoyerSMS)                            \
  M(void, ModifierPourPublipostage, (Valeur, Cardinal, ANumeroAbsenceEleve),                               \
    (Valeur, Cardinal, ANumeroLettreType), (Valeur, TDateTime, ADateEcheance), (Valeur, Boolean, AEnvoyerLettre)) \
  QV_ABSENCE_ELEVE_CHAMP_(M, Fermer, Cardinal, APlace)                                                     \
  QV_ABSENCE_ELEVE_TABLEAU_(M, AffecterDJBulletinAbsenceTableau, Boolean, ADJBruteSelect)                  \
  M(void, ConvertirSuivantJoursOuvresEtFeries, (Valeur, Boolean, AActualiserDJBulletin))                   \
  M(TRef<IResultat>, RegrouperContinues, (Valeur, Cardinal, ANumeroEleve))                                 \
  M(void, DupliquerSuivisAbsenceRetardFils, (Valeur, Cardinal, AOldAbsence), (Valeur, Cardinal, ANewAbsence)) \
  M(void, FermerOuvertesDeEleveNumeroALaDate, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADate)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAbsenceEleve))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAbsences),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
// The interface's name must stay the suffix of its operations' macro, since code such as the
// rights table builds QV_METHODES_ followed by that name. The GUID is the service's identity: the
// getter looks it up in the proxy list, and the rights check finds a declared service's rows by it
// before using the operation's position. It has to differ from the GUID of any other declared
// service, which a static_assert on the sorted rights table enforces, and changing it would cut
// off clients that send the old one.
QV_INTERFACE_SERVICE(IServiceAbsenceEleve, "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceAbsenceEleve(D)                   \
  D(Enregistrement, AAbsenceEleve, TXiAbsenceEleve)              \
  D(Numero, ANumeroCree, TXiAbsenceEleve)                        \
  D(Numero, ANumeroAbsenceEleve, TXiAbsenceEleve)                \
  D(Numero, ATableauAbsences.Elements, TXiAbsenceEleve)          \
  D(Numero, AOldAbsence, TXiAbsenceEleve)                        \
  D(Numero, ANewAbsence, TXiAbsenceEleve)                        \
  D(Numero, ANumeroMotif, TXiMotifAbsenceEleve)                  \
  D(Numero, ANumeroLettreType, TXiLettreType)                    \
  D(Numero, ANumeroLettreTypeEntreprise, TXiLettreType)          \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                    \
  D(Numero, ANumeroSMSType, TXiSMSType)                          \
  D(Numero, ANumeroEleve, TXiEleve)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAbsenceEleve> GetServiceAbsenceEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
