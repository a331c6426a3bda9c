// The course API of the server's own code (IServiceCours): each operation goes to the direct
// course service, the placement service or the course-resource service, fetched from the list at
// each call, inside a bracket of course API events on the school base's publisher ("API",
// "APICoursNormal", the operation, the course number; the course's record as argument): before a
// change every course of the list is notified and its after event held back, after it each course
// is notified once, as changed or as deleted by its own state. No event in a simulation. Only the
// server's code reaches it: its local proxy refuses remote calls.
#pragma once

#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "tables/Type_PublishSubscribeStd.h"

namespace qv {

// A single duplication that made more than one course: the operation's name and " a anormalement
// créé plus d'un cours"; the courses made stay on this side.
class ETropCoursCrees : public EExceptionSerialisable {
  QV_CLASSE(ETropCoursCrees)
  QV_EXCEPTION_MEMBRES(ETropCoursCrees, EExceptionSerialisable)
 public:
  // The list is taken by value, so the exception can hold its own course numbers and stays valid
  // once the duplication that filled the caller's array has been unwound.
  ETropCoursCrees(const String& AOperation, TCardinalDynArray AListeCours);
  // Public so that a handler can read which courses were made. Throwing does not undo them by
  // itself: whoever catches the exception has these numbers to work from.
  TCardinalDynArray FListeCours;
};

// AvantEtape and ApresEtape frame one change. The held-back events are handed to ApresEtape as an
// argument and not kept in a field, so the caller of both must carry that list across the change.
// An exit between the two that skips ApresEtape leaves those events held back and the blocking
// counter up. The virtual base means a static_cast from IServiceCours down to this class does not
// compile; a dynamic_cast is needed.
class TAPICoursNormal : public TServiceDorvan, public virtual IServiceCours {
  QV_CLASSE(TAPICoursNormal)
  QV_INTERFACES(TServiceDorvan, IServiceCours)
 public:
  // Registered with a local proxy for the server's own code; the connection identifier is 0.
  TAPICoursNormal(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // A creation has no course number to announce beforehand, so there is nothing for a before event
  // to carry; the numbers to notify are known only from the returned array, which is why creations
  // have their own bracket.
  TCardinalDynArray CreerCoursSimples(Integer ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                      const TypeDomaine& ADomainePotentiel, Cardinal ADuree, Cardinal AMatiere,
                                      TypeGenreRessource AGenreRessource, const TCardinalDynArray& ANumerosRessources,
                                      Cardinal ACalendrier) override;
  // Same parameters as the plural form without the count, and a bare number as result.
  // CrochetCreation deduces its return type, so one template can serve both this form and those
  // returning an array.
  Cardinal CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaine& ADomainePotentiel,
                            Cardinal ADuree, Cardinal AMatiere, TypeGenreRessource AGenreRessource,
                            const TCardinalDynArray& ANumerosRessources, Cardinal ACalendrier) override;
  // The after event follows the state of each course and not the operation asked for. With three
  // courses of which one is refused, two are notified as deleted and the refused one, still there,
  // as changed.
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) override;
  TypeRefus Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) override;
  // The result has room for one number only, so a duplication that yields several courses cannot
  // be returned here and is reported with ETropCoursCrees. Unlike the list form, this one takes a
  // duration.
  Cardinal Dupliquer(Cardinal ACoursModele, const TypeDomaine& ADomainePotentielDuplicata, Cardinal ADuree,
                     Boolean ASansLesSalles) override;
  // The result is a flat array with no link from a copy to its model, and no refusal is returned.
  // A caller that needs to pair them should duplicate the models one at a time.
  TCardinalDynArray Dupliquer(const TCardinalDynArray& AListeCoursModeles, const TypeDomaine& ADomainePotentielDuplicata,
                              Boolean ASansLesSalles) override;
  Cardinal DupliquerCoursEnSimple(Cardinal ACoursModele, const TypeDomaine& ADomainePotentielDuplicata) override;
  // The last five parameters are all Cardinal: relative place, duration, subject, alternation,
  // weighting. Two of them swapped still compile, so check the order at each call.
  Cardinal CreerFils(Cardinal ACoursPere, TypeGenrePeriode AQuinzaine, Cardinal APlaceRelative, Cardinal ADuree,
                     Cardinal AMatiere, Cardinal AAlternance, Cardinal APonderation) override;
  Cardinal DupliquerSeance(Cardinal ACoursFils) override;
  // One duration holds for the whole call, and the classes, teachers and precise subjects are
  // three arrays of the same type: exchanging them goes unnoticed by the compiler.
  TCardinalDynArray CreerCoursImportCoenseignement(Cardinal ADureeAGenerer, Cardinal AMatiereGenerique,
                                                   const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
                                                   const TCardinalDynArray& AMatieresPrecisees, Cardinal AModalite,
                                                   const String& ANomGroupeGEP) override;
  // Here the subject is single and the durations come as an array, the reverse of the co-teaching
  // import, which takes one duration and an array of subjects.
  TCardinalDynArray CreerCoursImportNonCoenseignement(Cardinal AMatiere, const TCardinalDynArray& AClasses,
                                                      const TCardinalDynArray& AProfs, const TCardinalDynArray& ADurees,
                                                      Cardinal AModalite, const String& ANomGroupeGEP) override;
  // Label, site, weighting, alternation and modality share this exact signature. ANumero is a
  // plain Cardinal, so a site number passed as a label number compiles.
  TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                    const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& AListeCours, Cardinal ANumero, const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                        const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                       const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& AListeCours, Cardinal ANumero,
                                     const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& AListeCours, Boolean AVal,
                                           const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierInterClasse(const TCardinalDynArray& AListeCours, Boolean AVal,
                                        const TypeDomaine& ADomaine) override;
  // No domain parameter, unlike the neighbouring setters: a caller cannot restrict this change to
  // a part of the course's domain.
  TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours, TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, Cardinal ACalendrier) override;
  TypeRefusMultiple ModifierStatutExportationVelTrac(const TCardinalDynArray& AListeCours,
                                                     TypeStatusExportationVelTrac AStatutExport) override;
  // This export status takes a domain, whereas ModifierStatutExportationVelTrac does not; the two
  // are not interchangeable in a common helper.
  TypeRefusMultiple ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                 TypeStatutExportationSTSWEB AStatutExportSTS,
                                                 const TypeDomaine& ADomaine) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours, TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours, TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(const TCardinalDynArray& AListeCours, Boolean AFractionnable) override;
  TypeRefusMultiple ModifierMatiereEtModalite(const TCardinalDynArray& AListeCours, Cardinal AMatiere,
                                              TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) override;
  // A separate name and not an overload of ModifierVerrou: forgetting the domain with this name is
  // a compile error, not a silent lock without a domain.
  TypeRefusMultiple ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou,
                                             const TypeDomaine& ADomaine) override;
  TypeRefusMultiple SetVerrouJaune(const TCardinalDynArray& AListeCours, Boolean AVal) override;
  TypeRefus ModifierChoixSemaine(Cardinal ACours, TypeChoixSemaine AChoix, const TypeDomaine& ADomaine) override;
  // One course goes in but a multiple refusal comes out, so the result must be examined like that
  // of the list forms and not as a single TypeRefus.
  TypeRefusMultiple AncrerSeancesPere(Cardinal ACours, Boolean AAncrer) override;
  // The single-course forms differ from the list forms by the first argument and return one
  // TypeRefus. Not every setter has one: label, site, modality, inter-class, calendar, both export
  // statuses and both printing modes exist for lists only, so a single course is passed there as a
  // list of one.
  TypeRefus ModifierPonderation(Cardinal ACours, Cardinal ANumero, const TypeDomaine& ADomaine) override;
  TypeRefus ModifierAlternance(Cardinal ACours, Cardinal ANumero, const TypeDomaine& ADomaine) override;
  TypeRefus ModifierCoEnseignement(Cardinal ACours, Boolean AVal, const TypeDomaine& ADomaine) override;
  TypeRefus ModifierModeRepartitionReel(Cardinal ACours, TypeModeRepartition AMode) override;
  TypeRefus ModifierMatiereEtModalite(Cardinal ACours, Cardinal AMatiere, TypeModaliteDElection AModaliteDElection) override;
  TypeRefus ModifierVerrou(Cardinal ACours, TypeVerrou AVerrou) override;
  TypeRefus ModifierVerrouSurDomaine(Cardinal ACours, TypeVerrou AVerrou, const TypeDomaine& ADomaine) override;
  TypeRefus SetVerrouJaune(Cardinal ANoCours, Boolean AVal) override;
  TypeRefus ModifierEchec(Cardinal ACours, TypeRaisonEchec ARaison) override;
  TypeRefus ModifierFractionnabilite(Cardinal ACours, Boolean AFractionnable) override;
  // The four domains have the same type and go in pairs, old then new for the first, old then new
  // for the second. Grouping both old ones first would compile and give wrong pairs. Nothing is
  // returned, so no refusal reaches the caller this way.
  void MajDomainesTousCoursSurModificationPeriode(Cardinal ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
                                                  const TypeDomaine& ANouveauDomaine1, const TypeDomaine& AAncienDomaine2,
                                                  const TypeDomaine& ANouveauDomaine2) override;
  // The calendar to be replaced comes first, its replacement second; swapped, the call still
  // compiles and asks for the opposite replacement.
  TypeRefusMultiple RemplacerCalendrier(Cardinal ACalendrierInitial, Cardinal ACalendrierRemplacant) override;
  // Two results: refusals by return value, the resulting simple courses through
  // ACoursSimplesFinaux. Do not pass one array for both parameters, since the input is only a
  // reference and writing the output would change the list being read.
  TypeRefusMultiple CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                       TCardinalDynArray& ACoursSimplesFinaux) override;
  TypeRefusMultiple CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres, Boolean AAutoriserDepose) override;
  TypeRefus CoursPereEnSimple(Cardinal ACoursPere, Boolean AAutoriserDepose) override;
  TCardinalDynArray DupliquerPermuter(Cardinal ACours, const TypeDomaine& ADomaine) override;
  // The refusal is the return value and the new course number comes through ANumeroCree. Test the
  // refusal before using the number, and initialise the variable beforehand.
  TypeRefus Fractionner(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) override;
  void FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours, Cardinal ANumeroPeriodeFraction) override;
  void VerrouillerTousCompactages() override;
  void DeverrouillerCompactage(const TCardinalDynArray& ACoursARecompacter) override;
  void DeverrouillerTousCompactages() override;
  void Compacter(const TCardinalDynArray& ACoursARecompacter) override;
  void ToutCompacter() override;
  void DesactiverRecompactageCoursNumero(Cardinal ANumeroCours) override;
  // The return type is a placement result, not a TypeRefus, so the outcome cannot be handled by
  // code written for the setters.
  TypeResultatPlacement Placer(Cardinal ACours, Cardinal APlace, TypeGenrePeriode AQuinzaine, Cardinal ADuree,
                               const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptionsPlacement) override;
  TypeResultatPlacement Placer(Cardinal ACours, const TypePlaceEtDuree& AEmplacement,
                               TypeOptionsPlacementCours AOptionsPlacement) override;
  // The place is relative, as in CreerFils, but the order differs: here the place precedes the
  // fortnight, there the fortnight precedes the place.
  TypeResultatPlacement PoserFils(Cardinal ACoursFils, Cardinal APlaceRelative, TypeGenrePeriode AQuinzaine,
                                  Cardinal ADuree, const TypeDomaine& ADomaine, TypeOptionsPlacementCours AOptions) override;
  TypeRefusMultiple Deposer(const TCardinalDynArray& AListeCours, const TypeDomaine& ADomaine,
                            TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefus Deposer(Cardinal ACours, const TypeDomaine& ADomaine, TypeOptionsDeposeCours AOptionsDepose) override;
  // The list form works by difference, a domain added and a domain removed, so courses with
  // different domains can keep their differences. Adding week 5 and removing week 2 turns {1,2}
  // into {1,5} and {2,3} into {3,5}.
  TypeRefusMultiple ModifierDomainePotentiel(const TCardinalDynArray& AListeCours,
                                             const TypeDomaine& ADomainePotentielAjoute,
                                             const TypeDomaine& ADomainePotentielEnleve, Cardinal ACalendrier,
                                             Boolean AAutoriserReductionVerrouilles) override;
  // The single form takes the potential domain as a whole, not a difference. Passing only the
  // weeks to add would ask for a domain made of those weeks alone.
  TypeRefus ModifierDomainePotentiel(Cardinal ACours, const TypeDomaine& ADomainePotentiel, Cardinal ACalendrier,
                                     Boolean AAutoriserReductionVerrouilles) override;
  void ActiverViolations(TypeOptionViolation AAction) override;
  // One former place is given for the whole list, so courses that came from different places need
  // separate calls.
  void MettreAJourViolations(const TCardinalDynArray& ACours, const TypeDomaine& ADomaineModifie,
                             Cardinal AAnciennePlaceVraie) override;
  // One resource kind covers the whole call: replacing resources of two kinds takes two calls. The
  // replaced array comes before the replacing one, and both have the same type.
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& AListeCours, TypeGenreRessource AGenreRessource,
                                       const TCardinalDynArray& ARessourcesRemplacees,
                                       const TCardinalDynArray& ARessourcesRemplacantes, const TypeDomaine& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  TypeRefus ModifierRessource(Cardinal ACours, TypeGenreRessource AGenreRessource, Cardinal ARessourceRemplacee,
                              Cardinal ARessourceRemplacante, const TypeDomaine& ADomaine,
                              TypeOptionsModifRessource AOptions) override;
  // The target is a course-resource relation, not a course number. Events carry a course number,
  // so the relation's course has to be found before anything can be notified.
  TypeRefus SetDomaineRelationCoursRessource(Cardinal ARelation, const TypeDomaine& ADomaine,
                                             TypeOptionsModifRessource AOptions,
                                             const TCardinalDynArray& ARessourcesMemeGenreRemplacantes) override;
  // Course, teacher, subject: three Cardinals in that order, which the compiler cannot tell apart,
  // and no refusal is returned.
  void ModifierMatiereProfDansCours(Cardinal ACours, Cardinal AProf, Cardinal AMatiere) override;

 private:
  // The before step: the API blocking counter up (with an after operation) or down, each course
  // notified with AOperation, its AApres event held back.
  void AvantEtape(const TCardinalDynArray& ACours, TypeOperation AOperation, TypeOperation AApres);
  // The after step: the held-back events of AEnAttente given back, the blocking counter down,
  // each course of ACours notified as changed (AApres) or, gone, as deleted.
  void ApresEtape(const TCardinalDynArray& ACours, const TCardinalDynArray& AEnAttente, TypeOperation AApres);
  // The creation bracket: the blocking counter up, the call, then each course made notified.
  template <class TAppel>
  auto CrochetCreation(TAppel&& AAppel);
  // The class stores no simulation flag, so the answer is obtained at each call. It has to stay
  // the same from one end of a bracket to the other; otherwise one step would act without its
  // counterpart, for instance a counter raised and not lowered.
  bool EnSimulation() const;

  // The initialiser here gives 0 even if a constructor does not mention the field.
  Cardinal FIdentifiantConnexion = 0;
};

}  // namespace qv
