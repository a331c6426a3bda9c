// The remote service of the classes (services of classes and teaching organisation):
// IServiceClasse, its operations in wire order (a client sends 3 + the position), and the
// parameters that carry an article (QV_CONVERSIONS_IServiceClasse). The people's services reach
// it too (a teacher's deletion frees the classes he led, a student's the exam of his class).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Classe.enregistrement.h"
#include "school/tables/core/TableDor_ContraintesClasse.enregistrement.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes the classes' interface as one macro list, from which a C++ interface is made and which
// callers reach through a proxy list. Most settings exist twice, for one class and for an array of
// classes, and a helper macro writes both from a single line by pasting Tableau onto the name. Its
// variadic tail repeats the same value tuples in both forms, so the two signatures cannot drift
// apart. Parameters that hold an article number are matched by name to their table in the
// conversion list; other Cardinals, such as AEffectif or AMaxHeuresParJour, have no entry there.
class TListeProxiesServicesInvocables;

// The chosen orientation entry dates and the chosen publications of a class (one byte each).
using TypeSetDateSaisieOrientation = TEnsemble<TypeDateSaisieOrientation>;
using TypeSetPublierSaisieOrientation = TEnsemble<TypePublierSaisieOrientation>;

// One operation on a class and its array form over ATableauClasses, both with the same values.
#define QV_CLASSE_ET_TABLEAU_(M, Nom, ...)                                                               \
  M(void, Nom, (Valeur, Cardinal, ANumeroClasse), __VA_ARGS__)                                         \
  M(TRef<IResultat>, Nom##Tableau, (Const, TCardinalDynArray, ATableauClasses), __VA_ARGS__,            \
    (Valeur, TypeOptionOperationTableau, AOption))

// A helper line takes two wire positions: ModifierNom is third, ModifierInfos fourth,
// ModifierInfosTableau fifth and ModifierEffectif sixth. Giving an existing single operation its
// array form through the helper therefore shifts everything after it.
// CreerInfosCompletAvecContraintes has six Cardinals in a row, from AEffectif to
// ANumeroDivisionGEP; two swapped arguments still compile, and a calendar number would then be
// taken for a level. ModifierDatesSaisieOrientations carries one ADate for its whole set, so two
// different dates need two calls. SupprimerToutes takes no class number or array, only the option,
// so nothing in the call narrows what it covers.
#define QV_METHODES_IServiceClasse(M)                                                                     \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, ACreationClasseParDefaut), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerInfosCompletAvecContraintes, (Const, String, ANom), (Const, String, AInfos),              \
    (Valeur, Cardinal, AEffectif), (Valeur, Cardinal, ANumeroCalendrier), (Valeur, Cardinal, ANumeroNiveau), \
    (Valeur, Cardinal, ANumeroProfPrincipal), (Valeur, Cardinal, ANumeroProfPrincipal2),                  \
    (Valeur, Cardinal, ANumeroDivisionGEP), (Const, String, ANomDivisionGEP),                             \
    (Valeur, Cardinal, ANumeroEtablissementBase), (Valeur, Integer, ACouleur),                            \
    (Const, TypeContraintesClasse, AContraintesClasse), (Valeur, TypeGenreNotation, AGenreNotation),      \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroClasse), (Const, String, ANom))                          \
  QV_CLASSE_ET_TABLEAU_(M, ModifierInfos, (Const, String, AInfos))                                        \
  QV_CLASSE_ET_TABLEAU_(M, ModifierEffectif, (Valeur, Cardinal, AEffectif))                               \
  QV_CLASSE_ET_TABLEAU_(M, ModifierTravailEnDemiJournee, (Valeur, Boolean, ATravailEnDemiJournee))        \
  QV_CLASSE_ET_TABLEAU_(M, ModifierMaxHeuresParJour, (Valeur, Cardinal, AMaxHeuresParJour))               \
  QV_CLASSE_ET_TABLEAU_(M, ModifierMaxHeuresMatin, (Valeur, Cardinal, AMaxHeuresMatin))                   \
  QV_CLASSE_ET_TABLEAU_(M, ModifierMaxHeuresApresMidi, (Valeur, Cardinal, AMaxHeuresApresMidi))           \
  QV_CLASSE_ET_TABLEAU_(M, ModifierMaxMatinsTravailles, (Valeur, Cardinal, AMaxMatinsTravailles))         \
  QV_CLASSE_ET_TABLEAU_(M, ModifierMaxApresMidisTravailles, (Valeur, Cardinal, AMaxApresMidisTravailles)) \
  QV_CLASSE_ET_TABLEAU_(M, ModifierCalendrier, (Valeur, Cardinal, ANumeroCalendrier))                     \
  QV_CLASSE_ET_TABLEAU_(M, ModifierNiveau, (Valeur, Cardinal, ANumeroNiveau),                             \
                        (Valeur, Boolean, AAvecRepercutionSurGroupe))                                     \
  QV_CLASSE_ET_TABLEAU_(M, ModifierProfPrincipal, (Valeur, Cardinal, ANumeroProfPrincipal))               \
  QV_CLASSE_ET_TABLEAU_(M, ModifierProfPrincipal2, (Valeur, Cardinal, ANumeroProfPrincipal2))             \
  M(void, ModifierDivisionGEP, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroDivisionGEP)) \
  M(void, ModifierNomDivisionGEP, (Valeur, Cardinal, ANumeroClasse), (Const, String, ANomDivisionGEP))    \
  QV_CLASSE_ET_TABLEAU_(M, ModifierEtablissement, (Valeur, Cardinal, ANumeroEtablissementBase))           \
  QV_CLASSE_ET_TABLEAU_(M, ModifierJoursEcourtesMatin, (Valeur, Cardinal, AJoursEcourtesMatin))           \
  QV_CLASSE_ET_TABLEAU_(M, ModifierHeuresEcourteesMatin, (Valeur, Cardinal, AHeuresEcourteesMatin))       \
  QV_CLASSE_ET_TABLEAU_(M, ModifierJoursEcourtesApresMidi, (Valeur, Cardinal, AJoursEcourtesApresMidi))   \
  QV_CLASSE_ET_TABLEAU_(M, ModifierHeuresEcourteesApresMidi, (Valeur, Cardinal, AHeuresEcourteesApresMidi)) \
  QV_CLASSE_ET_TABLEAU_(M, ModifierJoursConcernesDemiPension, (Const, TypeJoursSemaine, AJoursConcernes)) \
  QV_CLASSE_ET_TABLEAU_(M, AjouterOuRetirerJoursDansJoursConcernesDemiPension,                            \
                        (Const, TypeJoursSemaine, AJoursConcernes), (Valeur, Boolean, AAjout))            \
  QV_CLASSE_ET_TABLEAU_(M, ModifierCouleur, (Valeur, Integer, ACouleur))                                  \
  M(void, AffecterContraintesInitiales, (Valeur, Cardinal, ANumeroClasse))                                \
  QV_CLASSE_ET_TABLEAU_(M, ModifierGenreNotation, (Valeur, TypeGenreNotation, AGenreNotation))            \
  M(void, ModifierAttributBulletinPersonnalise, (Valeur, Cardinal, ANumeroClasse),                        \
    (Valeur, Boolean, ABulletinPersonnalise))                                                             \
  QV_CLASSE_ET_TABLEAU_(M, ModifierExamenScolaire, (Valeur, Cardinal, ANumeroExamenScolaire))             \
  QV_CLASSE_ET_TABLEAU_(M, ModifierFiliere, (Valeur, Cardinal, ANumeroFiliere))                           \
  QV_CLASSE_ET_TABLEAU_(M, ModifierDatesSaisieOrientations,                                               \
                        (Const, TypeSetDateSaisieOrientation, AEnsembleDates), (Valeur, TDateTime, ADate)) \
  QV_CLASSE_ET_TABLEAU_(M, ModifierPublierSaisieOrientations,                                             \
                        (Const, TypeSetPublierSaisieOrientation, AEnsemblePublier), (Valeur, Boolean, APublier)) \
  QV_CLASSE_ET_TABLEAU_(M, ModifierAttributRelevePersonnalise, (Valeur, Boolean, ARelevePersonnalise))    \
  QV_CLASSE_ET_TABLEAU_(M, ModifierPublierBrevet, (Valeur, Boolean, APublierBrevet))                      \
  QV_CLASSE_ET_TABLEAU_(M, ModifierDatePublierBrevet, (Valeur, TDateTime, ADatePublierBrevet))            \
  M(void, ModifierPublierCompetence, (Valeur, Cardinal, ANumeroClasse), (Valeur, Boolean, APublierCompetence)) \
  M(void, ModifierMaquetteReleve, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroMaquetteReleve)) \
  M(void, ModifierSuffixePourGroupe, (Valeur, Cardinal, ANumeroClasse), (Const, String, ASuffixe))        \
  M(TRef<IResultat>, ReInitialiserContraintesTableau, (Const, TCardinalDynArray, ATableauClasses),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroClasse))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauClasses),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
// Expands the list above for the interface, so any type named there has to be known by this point,
// including the two TEnsemble aliases declared in this header. Looking the service up by this GUID
// can give none, so a caller has to test the reference before using it. A new parameter that holds
// an article number also needs its line in the conversions below: ANumeroProfPrincipal and
// ANumeroProfPrincipal2 each have one, although both lead to TXiProfesseur, because the match is
// made on the exact parameter name. An array is declared through its Elements, as for
// ATableauClasses.
QV_INTERFACE_SERVICE(IServiceClasse, "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceClasse(D)                       \
  D(Numero, ANumeroClasse, TXiClasse)                          \
  D(Numero, ATableauClasses.Elements, TXiClasse)               \
  D(Numero, ANumeroCree, TXiClasse)                            \
  D(Numero, ANumeroCalendrier, TXiCalendrier)                  \
  D(Numero, ANumeroNiveau, TXiNiveau)                          \
  D(Numero, ANumeroProfPrincipal, TXiProfesseur)               \
  D(Numero, ANumeroProfPrincipal2, TXiProfesseur)              \
  D(Numero, ANumeroDivisionGEP, TXiDivisionGEP)                \
  D(Numero, ANumeroEtablissementBase, TXiEtablissementBase)    \
  D(Numero, ANumeroExamenScolaire, TXiExamenScolaire)          \
  D(Numero, ANumeroFiliere, TXiFiliere)                        \
  D(Numero, ANumeroMaquetteReleve, TXiMaquetteReleve)          \
  D(Enregistrement, AContraintesClasse, TXiContraintesClasse)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceClasse> GetServiceClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
