// The services through which courses are changed so that the services' checks and cascades
// apply: IServiceCoursVlt (this product's course changes: weeks, place and duration, call weeks,
// the shift of every course to another school year; operations in wire order, a client sends
// 3 + the position) and IServiceCours (the course API of the server's own code).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "school/services/core/ServiceCoursVlt.interface.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/Types_TraitementEmploiDuTemps.h"

namespace qv {

// Gives callers one abstract surface for creating courses, changing their fields, placing them,
// splitting them and removing them. The interface holds no data: courses, subjects, resources and
// calendars are passed as record numbers, and weeks as TypeDomaine. Creations return new numbers,
// while most changes return a refusal, TypeRefusMultiple for a list and TypeRefus for one course.
// Potential weeks are given at creation and changed by ModifierDomainePotentiel, separately from
// the weeks given to Placer and Deposer. Parent and child courses have their own calls, in which a
// child's place is relative.
class TListeProxiesServicesInvocables;


// The course API through which the server's own code creates, changes, places and deletes
// courses: each operation goes to the direct course service, the placement service or the
// course-resource service, with one notification per course around it. It serves the server's
// own code only (a local proxy refuses remote calls), so it has no wire description and its
// single-course forms share their list forms' names. Weeks are whole week sets; the services
// called take their weeks 1 to 52.
struct IServiceCours : virtual IInterface {
  // The service is found in a proxy list by this value. Because IInterface is a virtual base, a
  // plain static_cast from IInterface down to IServiceCours does not compile, so the interface has
  // to be obtained by lookup or query.
  static constexpr TGUID IID = GUID("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}");
  // AGenreRessource covers the whole ANumerosRessources array, so one call cannot attach resources
  // of two kinds. The result carries only numbers, with no refusal beside them.
  virtual TCardinalDynArray CreerCoursSimples(Integer ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                              const TypeDomaine& ADomainePotentiel, Cardinal ADuree, Cardinal AMatiere,
                                              TypeGenreRessource AGenreRessource,
                                              const TCardinalDynArray& ANumerosRessources, Cardinal ACalendrier) = 0;
  // ADuree and AMatiere are adjacent Cardinals, so swapping them still compiles; the same holds
  // for the plural form.
  virtual Cardinal CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaine& ADomainePotentiel,
                                    Cardinal ADuree, Cardinal AMatiere, TypeGenreRessource AGenreRessource,
                                    const TCardinalDynArray& ANumerosRessources, Cardinal ACalendrier) = 0;
  // The refusal type follows the first argument: an array selects this overload and
  // TypeRefusMultiple, a single number selects the next one and TypeRefus.
  virtual TypeRefusMultiple Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) = 0;
  virtual TypeRefus Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) = 0;
  // Only this single-course form takes a duration for the copy.
  virtual Cardinal Dupliquer(Cardinal ACoursModele, const TypeDomaine& ADomainePotentielDuplicata, Cardinal ADuree,
                             Boolean ASansLesSalles) = 0;
  // Without a duration parameter, a caller that needs copies of another length has to use the
  // single-course form for each model. One potential domain serves all the copies.
  virtual TCardinalDynArray Dupliquer(const TCardinalDynArray& AListeCoursModeles,
                                      const TypeDomaine& ADomainePotentielDuplicata, Boolean ASansLesSalles) = 0;
  virtual Cardinal DupliquerCoursEnSimple(Cardinal ACoursModele, const TypeDomaine& ADomainePotentielDuplicata) = 0;
  // Five Cardinals follow AQuinzaine in a row, from APlaceRelative to APonderation, so the
  // compiler cannot catch an argument out of order. The place is relative, as in PoserFils, and
  // must not be filled with the absolute place that Placer takes.
  virtual Cardinal CreerFils(Cardinal ACoursPere, TypeGenrePeriode AQuinzaine, Cardinal APlaceRelative, Cardinal ADuree,
                             Cardinal AMatiere, Cardinal AAlternance, Cardinal APonderation) = 0;
  virtual Cardinal DupliquerSeance(Cardinal ACoursFils) = 0;
  // One duration covers the whole call here, and the subjects come as a generic one plus an array
  // of precise ones. The signature does not tie the lengths of the three arrays together, so the
  // caller has to keep them coherent.
  virtual TCardinalDynArray CreerCoursImportCoenseignement(Cardinal ADureeAGenerer, Cardinal AMatiereGenerique,
                                                           const TCardinalDynArray& AClasses,
                                                           const TCardinalDynArray& AProfs,
                                                           const TCardinalDynArray& AMatieresPrecisees,
                                                           Cardinal AModalite, const String& ANomGroupeGEP) = 0;
  // The reverse shape of the co-teaching import: a single subject, but an array of durations.
  virtual TCardinalDynArray CreerCoursImportNonCoenseignement(Cardinal AMatiere, const TCardinalDynArray& AClasses,
                                                              const TCardinalDynArray& AProfs,
                                                              const TCardinalDynArray& ADurees, Cardinal AModalite,
                                                              const String& ANomGroupeGEP) = 0;
  // The five modifiers from here to ModifierModalite share one signature, and ANumero designates a
  // different kind of record in each. A site number passed to ModifierLibelle therefore compiles
  // without a warning. ADomaine carries the weeks concerned.
  virtual TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                            const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierSite(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                         const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                                const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                               const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierModalite(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                             const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& AListeCours, Boolean AVal,
                                                   const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierInterClasse(const TCardinalDynArray& AListeCours, Boolean AVal,
                                                const TypeDomaine& ADomaine) = 0;
  // No week domain is passed, so the mode cannot be set for only some of a course's weeks through
  // this call. ModifierCalendrier and ModifierStatutExportationVelTrac have the same shape.
  virtual TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                        TypeModeRepartition AMode) = 0;
  virtual TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, Cardinal ACalendrier) = 0;
  virtual TypeRefusMultiple ModifierStatutExportationVelTrac(const TCardinalDynArray& AListeCours,
                                                             TypeStatusExportationVelTrac AStatutExport) = 0;
  // Unlike the VelTrac status, this one comes with a week domain, so the two export calls are not
  // interchangeable in form.
  virtual TypeRefusMultiple ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                         TypeStatutExportationSTSWEB AStatutExportSTS,
                                                         const TypeDomaine& ADomaine) = 0;
  virtual TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours, TypeImpsMonoBloc AMode) = 0;
  virtual TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                           TypeImpSeancesProfs AMode) = 0;
  virtual TypeRefusMultiple ModifierEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec ARaison) = 0;
  virtual TypeRefusMultiple ModifierFractionnabilite(const TCardinalDynArray& AListeCours, Boolean AFractionnable) = 0;
  // Subject and modality travel in one call. The modality is a TypeModaliteDElection value, not
  // the record number that ModifierModalite expects.
  virtual TypeRefusMultiple ModifierMatiereEtModalite(const TCardinalDynArray& AListeCours, Cardinal AMatiere,
                                                      TypeModaliteDElection AModaliteDElection) = 0;
  // Takes no weeks; a lock limited to some weeks goes through ModifierVerrouSurDomaine.
  virtual TypeRefusMultiple ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) = 0;
  virtual TypeRefusMultiple ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou,
                                                     const TypeDomaine& ADomaine) = 0;
  // This lock is a plain Boolean, set apart from the TypeVerrou value that ModifierVerrou carries.
  virtual TypeRefusMultiple SetVerrouJaune(const TCardinalDynArray& AListeCours, Boolean AVal) = 0;
  virtual TypeRefus ModifierChoixSemaine(Cardinal ACours, TypeChoixSemaine AChoix, const TypeDomaine& ADomaine) = 0;
  // One course number goes in, yet the refusals come back in the multiple form, because the call
  // concerns the sessions of a parent course. Callers must not treat the result as a single
  // TypeRefus.
  virtual TypeRefusMultiple AncrerSeancesPere(Cardinal ACours, Boolean AAncrer) = 0;
  // Single-course forms start here, but not every list form has one: label, site, modality and
  // inter-class changes exist only for lists, so a caller with one course passes a one-element
  // array.
  virtual TypeRefus ModifierPonderation(Cardinal ACours, Cardinal ANumero, const TypeDomaine& ADomaine) = 0;
  virtual TypeRefus ModifierAlternance(Cardinal ACours, Cardinal ANumero, const TypeDomaine& ADomaine) = 0;
  virtual TypeRefus ModifierCoEnseignement(Cardinal ACours, Boolean AVal, const TypeDomaine& ADomaine) = 0;
  virtual TypeRefus ModifierModeRepartitionReel(Cardinal ACours, TypeModeRepartition AMode) = 0;
  virtual TypeRefus ModifierMatiereEtModalite(Cardinal ACours, Cardinal AMatiere,
                                              TypeModaliteDElection AModaliteDElection) = 0;
  virtual TypeRefus ModifierVerrou(Cardinal ACours, TypeVerrou AVerrou) = 0;
  virtual TypeRefus ModifierVerrouSurDomaine(Cardinal ACours, TypeVerrou AVerrou, const TypeDomaine& ADomaine) = 0;
  virtual TypeRefus SetVerrouJaune(Cardinal ANoCours, Boolean AVal) = 0;
  virtual TypeRefus ModifierEchec(Cardinal ACours, TypeRaisonEchec ARaison) = 0;
  virtual TypeRefus ModifierFractionnabilite(Cardinal ACours, Boolean AFractionnable) = 0;
  // The four domains go in old, new, old, new order, not both old ones first. They share one type,
  // so a wrong order compiles and would present a new domain as a former one.
  virtual void MajDomainesTousCoursSurModificationPeriode(Cardinal ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
                                                          const TypeDomaine& ANouveauDomaine1,
                                                          const TypeDomaine& AAncienDomaine2,
                                                          const TypeDomaine& ANouveauDomaine2) = 0;
  // No course list is passed: the courses concerned follow from the initial calendar, and the
  // refusals can therefore name courses the caller did not choose.
  virtual TypeRefusMultiple RemplacerCalendrier(Cardinal ACalendrierInitial, Cardinal ACalendrierRemplacant) = 0;
  // Despite the method's name, the list holds parent courses. The numbers of the resulting simple
  // courses come back through the ACoursSimplesFinaux reference, since the return value is taken
  // by the refusals; a caller needs to read both.
  virtual TypeRefusMultiple CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                               TCardinalDynArray& ACoursSimplesFinaux) = 0;
  // Gives back refusals only, with no list of resulting courses. AAutoriserDepose states whether
  // courses may be taken off their place during the conversion.
  virtual TypeRefusMultiple CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres, Boolean AAutoriserDepose) = 0;
  virtual TypeRefus CoursPereEnSimple(Cardinal ACoursPere, Boolean AAutoriserDepose) = 0;
  virtual TCardinalDynArray DupliquerPermuter(Cardinal ACours, const TypeDomaine& ADomaine) = 0;
  // The return value is the refusal and the new number comes through ANumeroCree, so test the
  // refusal before using the number.
  virtual TypeRefus Fractionner(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) = 0;
  // The cut is given by a period number instead of a week domain, and nothing is returned, so a
  // caller that needs the refusal or the created number has to use Fractionner course by course.
  virtual void FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours, Cardinal ANumeroPeriodeFraction) = 0;
  // Opens a stretch of work that must be closed by one of the two unlocking calls below, including
  // when the work in between fails; otherwise compaction stays locked.
  virtual void VerrouillerTousCompactages() = 0;
  // Takes the courses to compact again, so the caller has to collect their numbers while the lock
  // is held.
  virtual void DeverrouillerCompactage(const TCardinalDynArray& ACoursARecompacter) = 0;
  virtual void DeverrouillerTousCompactages() = 0;
  virtual void Compacter(const TCardinalDynArray& ACoursARecompacter) = 0;
  virtual void ToutCompacter() = 0;
  virtual void DesactiverRecompactageCoursNumero(Cardinal ANumeroCours) = 0;
  // Returns a placement result, not a TypeRefus, so code that handles the other changes' refusals
  // cannot be reused on it directly. APlace and ADuree are both Cardinals on either side of
  // AQuinzaine.
  virtual TypeResultatPlacement Placer(Cardinal ACours, Cardinal APlace, TypeGenrePeriode AQuinzaine, Cardinal ADuree,
                                       const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptionsPlacement) = 0;
  // The emplacement stands in for the separate place, fortnight, duration and weeks of the other
  // overload.
  virtual TypeResultatPlacement Placer(Cardinal ACours, const TypePlaceEtDuree& AEmplacement,
                                       TypeOptionsPlacementCours AOptionsPlacement) = 0;
  // APlaceRelative comes before the fortnight as in Placer, but it is a relative place; passing an
  // absolute one compiles and means another position.
  virtual TypeResultatPlacement PoserFils(Cardinal ACoursFils, Cardinal APlaceRelative, TypeGenrePeriode AQuinzaine,
                                          Cardinal ADuree, const TypeDomaine& ADomaine,
                                          TypeOptionsPlacementCours AOptions) = 0;
  // Removes courses from their place over the given weeks, which is distinct from Supprimer, where
  // no weeks are given.
  virtual TypeRefusMultiple Deposer(const TCardinalDynArray& AListeCours, const TypeDomaine& ADomaine,
                                    TypeOptionsDeposeCours AOptionsDepose) = 0;
  virtual TypeRefus Deposer(Cardinal ACours, const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptionsDepose) = 0;
  // Works by difference, so courses with different weeks can be changed together. To bring a
  // course from weeks 1 to 10 to weeks 2 to 11, pass week 11 as added and week 1 as removed.
  virtual TypeRefusMultiple ModifierDomainePotentiel(const TCardinalDynArray& AListeCours,
                                                     const TypeDomaine& ADomainePotentielAjoute,
                                                     const TypeDomaine& ADomainePotentielEnleve, Cardinal ACalendrier,
                                                     Boolean AAutoriserReductionVerrouilles) = 0;
  // Here the domain is the complete new one, not a difference: for the same change the caller
  // passes weeks 2 to 11. Passing only the added week would describe a one-week course.
  virtual TypeRefus ModifierDomainePotentiel(Cardinal ACours, const TypeDomaine& ADomainePotentiel,
                                             Cardinal ACalendrier, Boolean AAutoriserReductionVerrouilles) = 0;
  virtual void ActiverViolations(TypeOptionViolation AAction) = 0;
  // A single former place is given for the whole list, so courses that left different places need
  // separate calls.
  virtual void MettreAJourViolations(const TCardinalDynArray& ACours, const TypeDomaine& ADomaineModifie,
                                     Cardinal AAnciennePlaceVraie) = 0;
  // The replaced resources come before the replacing ones, and both arrays have the same type, so
  // a swap compiles and reverses the change. One kind applies to both arrays.
  virtual TypeRefusMultiple ModifierRessources(const TCardinalDynArray& AListeCours, TypeGenreRessource AGenreRessource,
                                               const TCardinalDynArray& ARessourcesRemplacees,
                                               const TCardinalDynArray& ARessourcesRemplacantes,
                                               const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) = 0;
  virtual TypeRefus ModifierRessource(Cardinal ACours, TypeGenreRessource AGenreRessource, Cardinal ARessourceRemplacee,
                                      Cardinal ARessourceRemplacante, const TypeDomaine& ADomaine,
                                      TypeOptionsModifRessource AOptions) = 0;
  // Keyed by the number of the course-resource relation, not by a course number; both are
  // Cardinals, so the compiler does not tell them apart.
  virtual TypeRefus SetDomaineRelationCoursRessource(Cardinal ARelation, const TypeDomaine& ADomaine,
                                                     TypeOptionsModifRessource AOptions,
                                                     const TCardinalDynArray& ARessourcesMemeGenreRemplacantes) = 0;
  // The order is course, teacher, subject, all Cardinals, and nothing is returned to signal a
  // refusal.
  virtual void ModifierMatiereProfDansCours(Cardinal ACours, Cardinal AProf, Cardinal AMatiere) = 0;
};

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCours> GetServiceCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
