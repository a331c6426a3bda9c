// The meal absences' remote service, IServiceAbsenceRepas: its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article. The service is declared in
// school/services/followup/ServiceAbsenceRepas.service, whose operations are these, in this order
// (its written class checks it); the students' services and deletion reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_AbsenceRepas.enregistrement.h"
#include "school/tables/assessment/Type_EtatAbsenceRepas.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes the meal absences' interface as a macro list that is expanded through a
// caller-supplied M, then made into a C++ interface under a GUID. Some operations address an
// absence by its own number, while others address a student with a date and a meal kind, so the
// caller need not know whether an absence exists yet. Both kinds of number are Cardinal, and both
// kinds of array are TCardinalDynArray, so the compiler does not catch a mix-up. The conversion
// list settles the table from the parameter's name: ATableauEleves goes with TXiEleve,
// ATableauAbsenceRepas with TXiAbsenceRepas.
class TListeProxiesServicesInvocables;

// Covers operations that set exactly one value on one absence, passed by Valeur. Operations with
// two or more values, such as ModifierGenresRepas, do not fit this shape and are written out in
// full in the list.
#define QV_ABSENCE_REPAS_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroAbsenceRepas), (Valeur, T, N))
// The array counterpart puts the option last and returns an IResultat. Nothing links it to the
// single form except the order and names typed in the list: the two settlement operations even
// name their value differently, ARegle in one and AReglee in the other, which matters to code that
// refers to parameters by name.
#define QV_ABSENCE_REPAS_TABLEAU_(M, Op, T, N)                                                   \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauAbsenceRepas), (Valeur, T, N), \
    (Valeur, TypeOptionOperationTableau, AOption))

// Order is part of the protocol, and pairs are not regular: the single form usually comes first,
// but CreerSupprimerOuModifierPourTableauElevesALaDate precedes its one-student form, so swapping
// them for neatness would exchange their wire numbers. ModifierGenreRepas and ModifierGenresRepas
// differ by one letter: the first takes a single TypeEtatAbsenceRepas, the second a
// TypeSetEtatAbsenceRepas. Creer gives back the new number through ANumeroCree, whereas
// CreerPourTableauEleves has no Out parameter and returns only its IResultat. The student is
// called ANumeroEleve in some operations and ANoEleve in others, which is why the conversions list
// both names.
#define QV_METHODES_IServiceAbsenceRepas(M)                                                                        \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateRepas),                                \
    (Valeur, TypeGenreRepasEleve, AGenreRepas), (Valeur, TypeSetEtatAbsenceRepas, ASetEtatRepas),                  \
    (Out, Cardinal, ANumeroCree))                                                                                  \
  M(TRef<IResultat>, CreerPourTableauEleves, (Const, TCardinalDynArray, ATableauEleves),                          \
    (Valeur, TDateTime, ADateRepas), (Valeur, TypeGenreRepasEleve, AGenreRepas),                                   \
    (Valeur, TypeSetEtatAbsenceRepas, ASetEtatRepas), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAbsenceRepas), (Const, TypeAbsenceRepas, AAbsenceRepas))            \
  M(void, ModifierGenreRepas, (Valeur, Cardinal, ANumeroAbsenceRepas), (Valeur, TypeGenreRepasEleve, AGenreRepas), \
    (Valeur, TypeEtatAbsenceRepas, AEtatRepas))                                                                    \
  M(void, ModifierGenresRepas, (Valeur, Cardinal, ANumeroAbsenceRepas),                                            \
    (Valeur, TypeGenreRepasEleve, AGenreRepas), (Valeur, TypeSetEtatAbsenceRepas, ASetEtatRepas))                  \
  M(TRef<IResultat>, ModifierGenresRepasTableau, (Const, TCardinalDynArray, ATableauAbsenceRepas),                \
    (Valeur, TypeGenreRepasEleve, AGenreRepas), (Valeur, TypeSetEtatAbsenceRepas, ASetEtatRepas),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  QV_ABSENCE_REPAS_CHAMP_(M, ModifierReglement, Boolean, ARegle)                                                   \
  QV_ABSENCE_REPAS_TABLEAU_(M, ModifierReglementTableau, Boolean, AReglee)                                         \
  QV_ABSENCE_REPAS_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                                      \
  QV_ABSENCE_REPAS_TABLEAU_(M, ModifierLettreTypeTableau, Cardinal, ANumeroLettreType)                             \
  QV_ABSENCE_REPAS_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                            \
  QV_ABSENCE_REPAS_TABLEAU_(M, ModifierSMSTypeTableau, Cardinal, ANumeroSMSType)                                   \
  QV_ABSENCE_REPAS_CHAMP_(M, ModifierEnvoyerSMS, Boolean, AEnvoyerSMS)                                             \
  QV_ABSENCE_REPAS_TABLEAU_(M, ModifierEnvoyerSMSTableau, Boolean, AEnvoyerSMS)                                    \
  QV_ABSENCE_REPAS_CHAMP_(M, ModifierDateEcheance, TDateTime, ADateEcheance)                                       \
  QV_ABSENCE_REPAS_TABLEAU_(M, ModifierDateEcheanceTableau, TDateTime, ADateEcheance)                              \
  QV_ABSENCE_REPAS_CHAMP_(M, ModifierEnvoyerLettre, Boolean, AEnvoyerLettre)                                       \
  QV_ABSENCE_REPAS_TABLEAU_(M, ModifierEnvoyerLettreTableau, Boolean, AEnvoyerLettre)                              \
  M(void, ModifierPourPublipostage, (Valeur, Cardinal, ANumeroAbsenceRepas), (Valeur, Cardinal, ANumeroLettreType), \
    (Valeur, TDateTime, ADateEcheance), (Valeur, Boolean, AEnvoyerLettre))                                          \
  M(TRef<IResultat>, CreerSupprimerOuModifierPourTableauElevesALaDate, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TDateTime, ADate), (Valeur, TypeGenreRepasEleve, AGenreDuRepas),                                      \
    (Valeur, TypeEtatAbsenceRepas, AEtatDuRepas), (Valeur, TypeGenreActionEtatAbsenceRepas, AGenreAction),         \
    (Valeur, Boolean, ATjsPermettreEnleverEtatPrevu), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(void, CreerSupprimerOuModifierPourEleveNumeroALaDate, (Valeur, Cardinal, ANoEleve), (Valeur, TDateTime, ADate), \
    (Valeur, TypeGenreRepasEleve, AGenreDuRepas), (Valeur, TypeEtatAbsenceRepas, AEtatDuRepas),                     \
    (Valeur, TypeGenreActionEtatAbsenceRepas, AGenreAction), (Valeur, Boolean, ATjsPermettreEnleverEtatPrevu))     \
  M(void, CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision,                         \
    (Valeur, Cardinal, ANoEleve), (Valeur, Cardinal, APlaceDebut), (Valeur, Cardinal, APlaceFin),                  \
    (Valeur, Boolean, APourCreation))                                                                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAbsenceRepas))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAbsenceRepas),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
// The list has to be defined before this line, under the name built from IServiceAbsenceRepas,
// since only the interface's name and GUID are given here. The GUID is also the key by which
// GetServiceAbsenceRepas finds the service, so it has to stay the same for whoever registers the
// service and whoever asks for it. APlaceDebut and APlaceFin are Cardinal too but have no
// conversion: they are places, not article numbers.
QV_INTERFACE_SERVICE(IServiceAbsenceRepas, "{B8C035BC-240C-4D0A-BB03-6E02E118B70F}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceAbsenceRepas(D)             \
  D(Numero, ANumeroEleve, TXiEleve)                        \
  D(Numero, ANoEleve, TXiEleve)                            \
  D(Numero, ATableauEleves.Elements, TXiEleve)             \
  D(Numero, ANumeroCree, TXiAbsenceRepas)                  \
  D(Numero, ANumeroAbsenceRepas, TXiAbsenceRepas)          \
  D(Enregistrement, AAbsenceRepas, TXiAbsenceRepas)        \
  D(Numero, ATableauAbsenceRepas.Elements, TXiAbsenceRepas) \
  D(Numero, ANumeroLettreType, TXiLettreType)              \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAbsenceRepas> GetServiceAbsenceRepas(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
