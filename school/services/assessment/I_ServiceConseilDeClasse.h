// The remote service of the class councils (assessment services): IServiceConseilDeClasse, its
// operations in wire order (a client sends 3 + the position). A council belongs to a session and
// owns one course of council status, which carries its place, duration and resource
// participants; its summonses and unavailabilities hang on it.
#pragma once

#include "school/services/assessment/Type_DiagnosticConseil.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_ConseilDeClasse.enregistrement.h"
#include "school/tables/parameters/Type_GenreRessource.h"

namespace qv {

// Describes the class councils' remote operations as a macro list: M receives a result type, an
// operation name, then one group per parameter giving its passing mode, type and name. An
// operation's number on the wire follows from its position, so inserting, removing or moving an
// entry renumbers the ones after it, and client and server must then change together. Operations
// that return IResultat take a TypeOptionOperationTableau as their last parameter, while the void
// ones have none and hand back created numbers through Out parameters. The conversion list further
// down refers to these parameters by name.
#define QV_METHODES_IServiceConseilDeClasse(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeConseilDeClasse, AConseilDeClasse), (Out, Cardinal, ANumeroCree))           \
  M(void, Creer, (Valeur, Cardinal, ANumeroSession), (Valeur, Cardinal, ANumeroCours), (Out, Cardinal, ANumeroCree)) \
  M(TRef<IResultat>, NouveauxParClasseTableau, (Valeur, Cardinal, ANumeroSession),                                \
    (Const, TCardinalDynArray, ATableauClasses), (Const, TCardinalDynArray, ATableauPeriodesCalendrier),          \
    (Valeur, Cardinal, ANumeroSessionPourPresence), (Valeur, Boolean, AAvecTouteLEquipe),                         \
    (Valeur, Boolean, AConserverCritereObligatoire), (Out, TCardinalDynArray, AConseilsCrees),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  M(void, NouveauAvecClasses, (Valeur, Cardinal, ANumeroSession), (Const, TCardinalDynArray, ATableauClasses),    \
    (Const, TCardinalDynArray, ATableauPeriodesCalendrier), (Valeur, Cardinal, ANumeroSessionPourPresence),       \
    (Valeur, Boolean, AAvecTouteLEquipe), (Valeur, Boolean, AConserverCritereObligatoire),                        \
    (Out, Cardinal, AConseilCree))                                                                                \
  M(void, AjouterClasses, (Valeur, Cardinal, ANumeroConseilDeClasse), (Const, TCardinalDynArray, ATableauClasses), \
    (Const, TCardinalDynArray, ATableauPeriodesCalendrier), (Valeur, Cardinal, ANumeroSessionPourPresence),       \
    (Valeur, Boolean, AAvecTouteLEquipe), (Valeur, Boolean, AConserverCritereObligatoire))                        \
  M(void, ModifierClotureNotes, (Valeur, Cardinal, ANumeroConseilDeClasse), (Valeur, TDateTime, AClotureNotes))   \
  M(void, ModifierCouleurConseil, (Valeur, Cardinal, ANumeroConseilDeClasse), (Valeur, Cardinal, ACouleurConseil)) \
  M(void, TraiterSurModificationPlageDates, (Valeur, Cardinal, ANumeroConseilDeClasse),                           \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, Integer, AOffSetDateDebut),          \
    (Valeur, Integer, AOffSetDateFin))                                                                            \
  M(void, TraiterSurChangementAnneeScolaire, (Valeur, Cardinal, ANumeroConseilDeClasse),                          \
    (Valeur, Boolean, ADepositionner), (Valeur, Cardinal, APlacesDansSession))                                    \
  M(void, EnleverRessourceDuGenre, (Valeur, Cardinal, ANumeroConseilDeClasse), (Valeur, Cardinal, ANumeroRessource), \
    (Valeur, TypeGenreRessource, AGenreRessource))                                                                \
  M(void, DupliquerDansSession, (Valeur, Cardinal, ANumeroConseilDeClasse), (Valeur, Cardinal, ANoSessionCible),  \
    (Valeur, Boolean, ADepositionnerConseils), (Valeur, Boolean, ADupliquerIndispos),                             \
    (Out, Cardinal, ANoConseilCree))                                                                              \
  M(TRef<IResultat>, SetObligatoireTableauPersonnelsDansTableau, (Const, TCardinalDynArray, ATableauPersonnels),  \
    (Const, TCardinalDynArray, ATableauConseilsDeClasse), (Valeur, Boolean, AObligatoire),                        \
    (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (Valeur, Boolean, ADepositionnerConseil),     \
    (Out, TCardinalDynArray, AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(TRef<IResultat>, SetObligatoireTableauProfsDansTableau, (Const, TCardinalDynArray, ATableauProfesseurs),      \
    (Const, TCardinalDynArray, ATableauConseils), (Valeur, Boolean, AObligatoire),                                \
    (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), (Valeur, Boolean, ADepositionnerConseil),     \
    (Out, TCardinalDynArray, AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(TRef<IResultat>, RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau,                               \
    (Const, TCardinalDynArray, ATableauConseilsDeClasse), (Valeur, Cardinal, ANumeroProfesseur),                  \
    (Valeur, Boolean, AAjouterRessourceDansConseil), (Valeur, TypeDiagnosticsConseil, AContraintesAPrendreEnCompte), \
    (Out, TCardinalDynArray, AConseilsDepositionnes), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(TRef<IResultat>, TraiterTableauSurModificationPlageDates, (Const, TCardinalDynArray, ATableauConseilsDeClasse), \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, Integer, AOffSetDateDebut),          \
    (Valeur, Integer, AOffSetDateFin), (Valeur, TypeOptionOperationTableau, AOption))                             \
  M(TRef<IResultat>, TraiterTableauSurChangementAnneeScolaire, (Const, TCardinalDynArray, ATableauConseilsDeClasse), \
    (Valeur, Boolean, ADepositionner), (Valeur, Cardinal, APlacesDansSession),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  M(void, EnleverProfesseur, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroSession))           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroConseilDeClasse))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauConseilsDeClasse),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  M(TRef<IResultat>, SupprimerTous, (Valeur, TypeOptionOperationTableau, AOption))
// The interface name here must match the suffix of the operation list above, and the GUID is the
// key by which the getter finds the service in a proxy list, so changing it on one side only makes
// the lookup fail. In the conversions that follow, one entry serves every operation using that
// parameter name: ANumeroProfesseur has a single entry for two operations. Renaming a parameter
// therefore means renaming its entry too. Cardinal alone does not mark an article number:
// ACouleurConseil and APlacesDansSession are Cardinals with no entry. Arrays are named with
// .Elements, since each element carries a number.
QV_INTERFACE_SERVICE(IServiceConseilDeClasse, "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}")

// Not said here, declared by the service's constructor: ANumeroRessource, whose table its genre
// chooses.
#define QV_CONVERSIONS_IServiceConseilDeClasse(D)                     \
  D(Enregistrement, AConseilDeClasse, TXiConseilDeClasse)             \
  D(Numero, ANumeroCree, TXiConseilDeClasse)                          \
  D(Numero, ANumeroConseilDeClasse, TXiConseilDeClasse)               \
  D(Numero, AConseilCree, TXiConseilDeClasse)                         \
  D(Numero, ANoConseilCree, TXiConseilDeClasse)                       \
  D(Numero, AConseilsCrees.Elements, TXiConseilDeClasse)              \
  D(Numero, ATableauConseilsDeClasse.Elements, TXiConseilDeClasse)    \
  D(Numero, ATableauConseils.Elements, TXiConseilDeClasse)            \
  D(Numero, AConseilsDepositionnes.Elements, TXiConseilDeClasse)      \
  D(Numero, ANumeroSession, TXiSessionConseil)                        \
  D(Numero, ANumeroSessionPourPresence, TXiSessionConseil)            \
  D(Numero, ANoSessionCible, TXiSessionConseil)                       \
  D(Numero, ANumeroCours, TXiCours)                                   \
  D(Numero, ATableauClasses.Elements, TXiClasse)                      \
  D(Numero, ATableauPeriodesCalendrier.Elements, TXiPeriodeCalendrier) \
  D(Numero, ATableauPersonnels.Elements, TXiPersonnel)                \
  D(Numero, ATableauProfesseurs.Elements, TXiProfesseur)              \
  D(Numero, ANumeroProfesseur, TXiProfesseur)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceConseilDeClasse> GetServiceConseilDeClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
