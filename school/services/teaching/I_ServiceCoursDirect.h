// The direct course services of the timetable grid: IServiceCours_DirectBasNiveau (record-level
// creation, change and deletion of courses and of their resource links) and IServiceCoursDirect
// (the grid's operations on lists of courses: creation, splitting, duplication, deletion,
// attribute changes, locks, calendars, compaction), both served by TServiceCoursDirect; and
// IServiceRessourceCoursDirect, the course-resource service the course API forwards to, of which
// this product offers the link-level operations only. Operations in wire order (a client sends
// 3 + the position).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/Types_TraitementEmploiDuTemps.h"
#include "services/ExceptionsServices.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A course creation refused because one of its resources was refused.
QV_EXCEPTION_SERVICE(ERessourceRefuseeDansCours)

#define QV_METHODES_IServiceCours_DirectBasNiveau(M)                                                     \
  M(Cardinal, DoCreerCours, (Var, TypeCours, AContenuCours), (Valeur, Boolean, AIdentPrive))               \
  M(void, DoModifierCours, (Valeur, Cardinal, ANumeroCours), (Var, TypeCours, AContenuCours))              \
  M(void, DoSupprimerCours, (Valeur, Cardinal, ANumeroCours), (Valeur, Boolean, AIdentPrive))              \
  M(void, DoModifierRelationCoursRessource, (Valeur, Cardinal, ANumeroRelation),                           \
    (Var, TypeRelationCoursRessource, AContenuRelation))                                                   \
  M(Cardinal, DoCreerRelationCoursRessource, (Var, TypeRelationCoursRessource, AContenuRelation))          \
  M(void, DoSupprimerRelationCoursRessource, (Valeur, Cardinal, ANumeroRelation))
QV_INTERFACE_SERVICE(IServiceCours_DirectBasNiveau, "{4682B35F-55CF-4284-8433-0DF6F13A4075}")

// The results are declared by the service itself.
#define QV_CONVERSIONS_IServiceCours_DirectBasNiveau(D)                  \
  D(Enregistrement, AContenuCours, TXiCours)                              \
  D(Numero, ANumeroCours, TXiCours)                                       \
  D(Enregistrement, AContenuRelation, TXiRelationCoursRessource)          \
  D(Numero, ANumeroRelation, TXiRelationCoursRessource)

// Lists are course numbers; weeks are the weeks 1 to 52 of the set.
#define QV_METHODES_IServiceCoursDirect(M)                                                               \
  M(void, CreerSurModele, (Var, TypeCours, AContenuCours), (Out, Cardinal, ANumeroCree))                   \
  M(TCardinalDynArray, CreerCoursSimples, (Valeur, Integer, ANombreCours),                                 \
    (Valeur, TypeGenrePeriode, AQuinzainesPotentielles), (Const, TypeDomaineHebdomadaire, ADomainePotentiel), \
    (Valeur, Cardinal, ADuree), (Valeur, Cardinal, AMatiere), (Const, TCardinalDynArray, ANumerosRessources), \
    (Valeur, TypeGenreRessource, AGenreRessources), (Valeur, Cardinal, ACalendrier),                       \
    (Valeur, Boolean, AAutoriserCreationVide))                                                             \
  M(TypeRefusMultiple, Supprimer, (Const, TCardinalDynArray, AListeCours),                                 \
    (Valeur, TypeOptionsSuppressionCours, AOptions))                                                       \
  M(TCardinalDynArray, Dupliquer, (Const, TCardinalDynArray, AListeCoursModeles),                          \
    (Valeur, Cardinal, ACoursPereDuplicata), (Const, TypeDomaineHebdomadaire, ADomainePotentielDuplicata),  \
    (Valeur, Cardinal, ADuree), (Valeur, TypeModeDuplicationCours, AMode))                                 \
  M(Cardinal, CreerFils, (Valeur, Cardinal, ACoursPere), (Valeur, TypeGenrePeriode, AQuinzaine),           \
    (Valeur, Cardinal, APlaceRelative), (Valeur, Cardinal, ADuree), (Valeur, Cardinal, AMatiere),          \
    (Valeur, Cardinal, AAlternance), (Valeur, Cardinal, APonderation))                                     \
  M(Cardinal, DupliquerFils, (Valeur, Cardinal, ACoursFils))                                               \
  M(TCardinalDynArray, CreerCoursImportCoenseignement, (Valeur, Cardinal, ADureeAGenerer),                 \
    (Valeur, Cardinal, AMatiereGenerique), (Const, TCardinalDynArray, AClasses),                           \
    (Const, TCardinalDynArray, AProfs), (Const, TCardinalDynArray, AMatieresPrecisees),                    \
    (Valeur, Cardinal, AModalite), (Const, String, ANomGroupeGEP))                                         \
  M(TCardinalDynArray, CreerCoursImportNonCoenseignement, (Valeur, Cardinal, AMatiere),                    \
    (Const, TCardinalDynArray, AClasses), (Const, TCardinalDynArray, AProfs),                              \
    (Const, TCardinalDynArray, ADurees), (Valeur, Cardinal, AModalite), (Const, String, ANomGroupeGEP))    \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroCours), (Const, TypeCours, AModele))                \
  M(TypeRefusMultiple, ModifierCoEnseignement, (Const, TCardinalDynArray, AListeCours),                    \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Boolean, AValeur))                                \
  M(TypeRefusMultiple, ModifierAvecInterClasse, (Const, TCardinalDynArray, AListeCours),                   \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Boolean, AValeur))                                \
  M(TypeRefusMultiple, ModifierSite, (Const, TCardinalDynArray, AListeCours),                              \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Cardinal, ASite))                                 \
  M(TypeRefusMultiple, ModifierPonderation, (Const, TCardinalDynArray, AListeCours),                       \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Cardinal, APonderation))                          \
  M(TypeRefusMultiple, ModifierAlternance, (Const, TCardinalDynArray, AListeCours),                        \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Cardinal, AAlternance))                           \
  M(TypeRefusMultiple, ModifierModalite, (Const, TCardinalDynArray, AListeCours),                          \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Cardinal, AModalite))                             \
  M(TypeRefusMultiple, ModifierLibelle, (Const, TCardinalDynArray, AListeCours),                           \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, Cardinal, ALibelle))                              \
  M(TypeRefusMultiple, ModifierStatutExportationSTS, (Const, TCardinalDynArray, AListeCours),              \
    (Valeur, TypeStatutExportationSTSWEB, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine))            \
  M(TypeRefusMultiple, ModifierChoixSemaine, (Const, TCardinalDynArray, AListeCours),                      \
    (Valeur, TypeChoixSemaine, AValeur), (Const, TypeDomaineHebdomadaire, ADomaine))                       \
  M(TypeRefusMultiple, ModifierModeRepartitionReel, (Const, TCardinalDynArray, AListeCours),               \
    (Valeur, TypeModeRepartition, AMode))                                                                  \
  M(TypeRefusMultiple, ModifierStatutExportationVelTrac, (Const, TCardinalDynArray, AListeCours),          \
    (Valeur, TypeStatusExportationVelTrac, AStatutExport))                                                 \
  M(TypeRefusMultiple, ModifierImpressionMonoBloc, (Const, TCardinalDynArray, AListeCours),                \
    (Valeur, TypeImpsMonoBloc, AMode))                                                                     \
  M(TypeRefusMultiple, ModifierImpressionSeancesProfs, (Const, TCardinalDynArray, AListeCours),            \
    (Valeur, TypeImpSeancesProfs, AMode))                                                                  \
  M(TypeRefusMultiple, ModifierCalendrier, (Const, TCardinalDynArray, AListeCours),                        \
    (Valeur, Cardinal, ACalendrier))                                                                       \
  M(TypeRefusMultiple, ModifierMatiere, (Const, TCardinalDynArray, AListeCours), (Valeur, Cardinal, AMatiere), \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                   \
  M(TypeRefusMultiple, ModifierVerrou, (Const, TCardinalDynArray, AListeCours), (Valeur, TypeVerrou, AVerrou)) \
  M(TypeRefusMultiple, ModifierVerrouSurDomaine, (Const, TCardinalDynArray, AListeCours),                  \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeVerrou, AVerrou))                             \
  M(TypeRefusMultiple, SetVerrouJaune, (Const, TCardinalDynArray, AListeCours), (Valeur, Boolean, AVal))    \
  M(TypeRefusMultiple, ModifierRaisonEchec, (Const, TCardinalDynArray, AListeCours),                       \
    (Valeur, TypeRaisonEchec, ARaison))                                                                    \
  M(TypeRefusMultiple, ModifierFractionnabilite, (Const, TCardinalDynArray, AListeCours),                  \
    (Valeur, Boolean, AFractionnable))                                                                     \
  M(TypeRefusMultiple, AncrerSeancesPere, (Valeur, Cardinal, ACours), (Valeur, Boolean, AAncrer))          \
  M(void, MajDomainesTousCoursSurModificationPeriode, (Valeur, Cardinal, ANumeroCalendrier),               \
    (Const, TypeDomaineHebdomadaire, AAncienDomaine1), (Const, TypeDomaineHebdomadaire, ANouveauDomaine1),  \
    (Const, TypeDomaineHebdomadaire, AAncienDomaine2), (Const, TypeDomaineHebdomadaire, ANouveauDomaine2))  \
  M(TypeRefusMultiple, RemplacerCalendrier, (Valeur, Cardinal, ACalendrierInitial),                        \
    (Valeur, Cardinal, ACalendrierRemplacant))                                                             \
  M(TypeRefusMultiple, CoursFilsEnSimples, (Const, TCardinalDynArray, AListeCoursPeres),                   \
    (Out, TCardinalDynArray, ACoursSimplesFinaux))                                                         \
  M(TypeRefusMultiple, CoursPeresEnSimples, (Const, TCardinalDynArray, AListeCoursPeres),                  \
    (Valeur, Boolean, AAutoriserDepose))                                                                   \
  M(TCardinalDynArray, DupliquerPermuter, (Valeur, Cardinal, ACours), (Const, TypeDomaineHebdomadaire, ADomaine)) \
  M(TypeRefus, Fractionner, (Valeur, Cardinal, ACours), (Const, TypeDomaineHebdomadaire, ADomaine),        \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, FractionnerCoursDuTableau, (Const, TCardinalDynArray, ATableauCours),                            \
    (Valeur, Cardinal, ANumeroPeriodeFraction))                                                            \
  M(void, VerrouillerCompactage, (Valeur, Integer, ASens), (Const, TCardinalDynArray, ACours),             \
    (Valeur, Cardinal, AIdentifiantConnexionVuDuServeur))                                                  \
  M(void, DesactiverRecompactageCoursNumero, (Valeur, Cardinal, ANumeroCours))
QV_INTERFACE_SERVICE(IServiceCoursDirect, "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}")

// The tables of the declared numbers and records; the results, ACours (a number here, a list
// there) and ANumerosRessources.Elements (number and kind) are declared by the service itself.
#define QV_CONVERSIONS_IServiceCoursDirect(D)                       \
  D(Enregistrement, AContenuCours, TXiCours)                         \
  D(Numero, ANumeroCree, TXiCours)                                   \
  D(Numero, ACalendrier, TXiCalendrier)                              \
  D(Numero, AMatiere, TXiMatiere)                                    \
  D(Numero, AListeCours.Elements, TXiCours)                          \
  D(Numero, AListeCoursModeles.Elements, TXiCours)                   \
  D(Numero, ACoursPere, TXiCours)                                    \
  D(Numero, AAlternance, TXiAlternance)                              \
  D(Numero, APonderation, TXiPonderation)                            \
  D(Numero, ACoursFils, TXiCours)                                    \
  D(Numero, AMatiereGenerique, TXiMatiere)                           \
  D(Numero, AClasses.Elements, TXiClasse)                            \
  D(Numero, AProfs.Elements, TXiProfesseur)                          \
  D(Numero, AMatieresPrecisees.Elements, TXiMatiere)                 \
  D(Numero, AModalite, TXiModalite)                                  \
  D(Numero, ANumeroCours, TXiCours)                                  \
  D(Enregistrement, AModele, TXiCours)                               \
  D(Numero, ASite, TXiSite)                                          \
  D(Numero, ALibelle, TXiLibelleCours)                               \
  D(Numero, ANumeroCalendrier, TXiCalendrier)                        \
  D(Numero, ACalendrierInitial, TXiCalendrier)                       \
  D(Numero, ACalendrierRemplacant, TXiCalendrier)                    \
  D(Numero, AListeCoursPeres.Elements, TXiCours)                     \
  D(Numero, ACoursSimplesFinaux.Elements, TXiCours)                  \
  D(Numero, ATableauCours.Elements, TXiCours)                        \
  D(Numero, ANumeroPeriodeFraction, TXiPeriodeCalendrier)

#define QV_METHODES_IServiceRessourceCoursDirect(M)                                                      \
  M(void, CreerSurModele, (Var, TypeRelationCoursRessource, AContenuRelation), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroRelation), (Var, TypeRelationCoursRessource, AContenuRelation)) \
  M(TRef<IResultat>, SupprimerRelations, (Const, TCardinalDynArray, AListeRelations),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPrecisionDeRelation, (Valeur, Cardinal, ANumeroRelationCoursRessource),                  \
    (Valeur, TypePrecisionsRelation, APrecisions), (Valeur, Cardinal, ANumeroMatiere),                     \
    (Valeur, Cardinal, ANumeroAlternance), (Valeur, Cardinal, ANumeroPonderation), (Const, String, ANomGroupe)) \
  M(TypeRefusMultiple, ModifierRessources, (Const, TCardinalDynArray, AListeCours),                        \
    (Valeur, TypeGenreRessource, AGenreRessources), (Const, TCardinalDynArray, ARessourcesRemplacees),     \
    (Const, TCardinalDynArray, ARessourcesRemplacantes), (Const, TypeDomaineHebdomadaire, ADomaine),       \
    (Valeur, TypeOptionsModifRessource, AOptions))                                                         \
  M(void, AppliquerSubstitutionRessources, (Valeur, Cardinal, ASubst))                                     \
  M(TypeRefus, SetDomaineRelationCoursRessource, (Valeur, Cardinal, ARelation),                            \
    (Const, TypeDomaineHebdomadaire, ADomaine), (Valeur, TypeGenreRessource, AGenreRessourcesRemplacantes), \
    (Const, TCardinalDynArray, ANumerosRessourcesRemplacantes), (Valeur, TypeOptionsModifRessource, AOptions)) \
  M(void, ModifierMatiereProfDansCours, (Valeur, Cardinal, ACours), (Valeur, Cardinal, AProf),             \
    (Valeur, Cardinal, AMatiere))
QV_INTERFACE_SERVICE(IServiceRessourceCoursDirect, "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}")

// ARessourcesRemplacees.Elements, ARessourcesRemplacantes.Elements and
// ANumerosRessourcesRemplacantes.Elements (number and kind) are declared by the service itself.
#define QV_CONVERSIONS_IServiceRessourceCoursDirect(D)                 \
  D(Enregistrement, AContenuRelation, TXiRelationCoursRessource)        \
  D(Numero, ANumeroCree, TXiRelationCoursRessource)                     \
  D(Numero, ANumeroRelation, TXiRelationCoursRessource)                 \
  D(Numero, AListeRelations.Elements, TXiRelationCoursRessource)        \
  D(Numero, ANumeroRelationCoursRessource, TXiRelationCoursRessource)   \
  D(Numero, ARelation, TXiRelationCoursRessource)                       \
  D(Numero, ANumeroMatiere, TXiMatiere)                                 \
  D(Numero, ANumeroAlternance, TXiAlternance)                           \
  D(Numero, ANumeroPonderation, TXiPonderation)                         \
  D(Numero, AListeCours.Elements, TXiCours)                             \
  D(Numero, ACours, TXiCours)                                           \
  D(Numero, AProf, TXiProfesseur)                                       \
  D(Numero, AMatiere, TXiMatiere)

// The course placement service: places, removes and re-places courses in the grid. No list of
// this server registers it, so its getter raises "Service non recensé {040F665B-...}" and what
// needs it is rolled back.
struct IServicePlacementCours : virtual IInterface {
  static constexpr TGUID IID = GUID("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}");
  virtual TypeObstaclesSuperposition Placer(Cardinal ACours, Cardinal APlace, TypeGenrePeriode APeriode,
                                            Cardinal ADuree, const TypeDomaineHebdomadaire& ADomaine,
                                            TypeOptionsPlacementCours AOptions, TCardinalDynArray& ACousinsGenants) = 0;
  virtual TypeObstaclesSuperposition PoserFils(Cardinal ACoursFils, Cardinal APlaceRelative, TypeGenrePeriode APeriode,
                                               Cardinal ADuree, const TypeDomaineHebdomadaire& ADomaine,
                                               TypeOptionsPlacementCours AOptions,
                                               TCardinalDynArray& ACousinsGenants) = 0;
  virtual TypeRefusMultiple Deposer(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                    TypeOptionsDeposeCours AOptions) = 0;
  virtual TypeRefusMultiple ModifierDomainePotentiel(const TCardinalDynArray& AListeCours,
                                                     const TypeDomaineHebdomadaire& AAjoute,
                                                     const TypeDomaineHebdomadaire& AEnleve, Cardinal ACalendrier,
                                                     Cardinal AReserve, Boolean AAutoriserReductionVerrouilles) = 0;
  virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
  virtual void MettreAJourViolations(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire& ADomaineModifie,
                                     Cardinal AAnciennePlaceVraie) = 0;
};

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCours_DirectBasNiveau> GetServiceCours_DirectBasNiveau(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceCoursDirect> GetServiceCoursDirect(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRessourceCoursDirect> GetServiceRessourceCoursDirect(const TListeProxiesServicesInvocables* AListe);
TRef<IServicePlacementCours> GetServicePlacementCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
