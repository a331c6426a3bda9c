// The direct course services of the grid.
//
// TServiceAccesCoursDirect: the record-level operations on courses and course-resource links
// (IServiceCours_DirectBasNiveau) through which every change of a course goes, so that what
// depends on a course follows (its compaction group, its automatic alternation, its stamp, its
// parent-child links, its tags on the weeks it keeps, the class-council screens told of council
// courses on the topic "conseil", and on deletion everything that hangs on it). It registers
// nothing: the services derived from it do.
//
// TServicePartielCoursDirect: the grid's operations on lists of courses (IServiceCoursDirect):
// creation, children, national-file imports, deletion with the children, changes of one
// attribute on all weeks or on some weeks (splitting the course first), locks and failure marks,
// calendars, children turned into simple courses, duplication and splitting, and the compaction
// that merges back the pieces of a course split on weeks, held back while its base's compaction
// lock count is above 0.
//
// TServiceCoursDirect: this product's service, registered under both interfaces for the client
// programs (kind 8); the four operations the product does not offer raise.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "tables/Type_PublishSubscribeStd.h"

namespace qv {

// The client programs of this product, the only ones the course services are offered to.
inline constexpr Integer cMasqueClientsProduit = 8;

class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TMemoireAlternances;
class TRequetesDomaines;

class TServiceAccesCoursDirect : public TServiceDorvan, public virtual IServiceCours_DirectBasNiveau {
  QV_CLASSE(TServiceAccesCoursDirect)
  QV_INTERFACES(TServiceDorvan, IServiceCours_DirectBasNiveau)
 public:
  TServiceAccesCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // Checks the references, gives a new compaction group when the record has none, the automatic
  // alternation when it has 0 and the automatic-alternation flag, creates the course (the table gives its Ident, whatever
  // AIdentPrive says), links a child to its father (TXiRelationCours) and makes any other course
  // its own father; a council course is told before (number 0) and after. The record gets the
  // stored values.
  Cardinal DoCreerCours(TypeCours& AContenuCours, Boolean AIdentPrive) override;
  // The course must exist; in one nested level: a child made a simple or father course loses its
  // father's link and becomes its own father (its violation links follow), a new compaction
  // group when the record has none, a normal father not custom-distributed made custom when its
  // weeks, duration, week kind, weighting or alternation change, the automatic-alternation flag
  // of a normal course, the stamp, the tags extended to the new weeks when they were on every old
  // one and deleted on the weeks lost, then the write; a council course is told before and after.
  void DoModifierCours(Cardinal ANumeroCours, TypeCours& AContenuCours) override;
  // DoModifierCours done in the caller's level: for a caller inside a level of its own that lets
  // any failure through, so that the failure undoes it with the rest.
  void ModifierCoursDansNiveau(Cardinal ANumeroCours, TypeCours& AContenuCours);
  // Whether this is the product's own direct service and not a derived one: only its change and
  // deletion may run in a caller's level (a derived one's may do more than undo with it).
  bool EstServiceDuProduit() const;
  // The course must exist; in one nested level what hangs on it (SupprimerDependancesCours),
  // its father-child links (a father's children's links too), then the course; a council course
  // is told before and after.
  void DoSupprimerCours(Cardinal ANumeroCours, Boolean AIdentPrive) override;
  // DoSupprimerCours done in the caller's level: for a caller inside a level of its own that lets
  // any failure through, so that the failure undoes it with the rest.
  void SupprimerCoursDansNiveau(Cardinal ANumeroCours);
  // The link must exist; the record replaces it (the table checks its references), the course
  // is stamped and the change-notification extension told.
  void DoModifierRelationCoursRessource(Cardinal ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) override;
  Cardinal DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) override;
  // The link must exist; in one nested level its precisions are deleted and its weeks leave the
  // course's cancellations caused by an absence of its resource (and of its class, for the last
  // part of that class on the course on those weeks); then the link is deleted, the course
  // stamped and the change-notification extension told.
  void DoSupprimerRelationCoursRessource(Cardinal ANumeroRelation) override;

  // The course's record; EExceptionArticleInexistant when it does not exist.
  TypeCours LireCours(Cardinal ANumeroCours) const;

  // While it lives, the service's automatic alternations use the alternations' query object
  // looked up when it was made, not at each course: for a run of changes within one call of a
  // service, during which the base keeps its query objects. None given: nothing changes.
  class TRequetesAlternanceRetenues {
   public:
    explicit TRequetesAlternanceRetenues(TServiceAccesCoursDirect* AService);
    ~TRequetesAlternanceRetenues();
    TRequetesAlternanceRetenues(const TRequetesAlternanceRetenues&) = delete;
    TRequetesAlternanceRetenues& operator=(const TRequetesAlternanceRetenues&) = delete;

   private:
    TServiceAccesCoursDirect* FService;
    bool FRetenuesAvant = false;
    const TRequetesAlternance* FRequetesAvant = nullptr;
    // The answers found in the scope, for the courses alike.
    std::unique_ptr<TMemoireAlternances> FMemoire;
  };

 protected:
  TXiCours* TableCours() const { return FCours; }
  TXiRelationCoursRessource* TableLiens() const { return FLiens; }
  TParametresAnnee& Annee() const;
  TParametresGrille& Grille() const;
  TRequetesDomaines& Domaines() const;
  // The automatic alternation of the course over its potential weeks (the empty alternation when
  // its weeks give none).
  Cardinal AlternanceAutomatique(const TypeCours& ACours) const;
  // An alternation 0 becomes the automatic one; the flag tells whether the course has it.
  void FixerAlternance(TypeCours& ACours) const;

  // Unless ANumero is 0 and 0 is allowed, the article must exist in ATable: EReferenceInvalide
  // "passage en argument" otherwise.
  void VerifierReference(const TXi_* ATable, Cardinal ANumero, bool AZeroAutorise) const;
  // The course's record; EReferenceInvalide "accès cours" when it does not exist.
  void LireCoursExistant(Cardinal ANumeroCours, TypeCours& ACours) const;
  // The course's record; false when it does not exist.
  bool LireCours(Cardinal ANumeroCours, TypeCours& ACours) const;
  // The change publisher's API event on the topic "conseil" (the operation's code 1 to 6).
  void NotifierConseil(Cardinal ANumeroCours, TypeOperation AOperation, TypeCours& ACours);
  // The course stamped: a course that is not a father gets DerniereModif = now; a course that is
  // not simple has its father (itself for a father) stamped too, with its InfosCours flag 0
  // telling whether it has resources none of its children takes. The course FCoursReecrit names
  // is not stamped itself (nor as father when it is deleted afterwards).
  void MettreAJourDateCours(Cardinal ANumeroCours);
  void VerifierReferencesRelation(const TypeRelationCoursRessource& ALien) const;
  // A link's deletion (DoSupprimerRelationCoursRessource, the link read beforehand, without the
  // change-notification extension told) done in the caller's level: for a caller inside a level
  // of its own that lets any failure through, so that the failure undoes it with the rest.
  void SupprimerRelationDansNiveau(Cardinal ANumeroRelation, const TypeRelationCoursRessource& ALien);
  // What hangs on a course, in the caller's level, in this order: its resource links, its tags,
  // its national-import links, its records hindering a council session, its availabilities, its
  // cancellations, its homework entries, its substitution links (as the normal course, or as the
  // substitute of a replacement, cancelled or supervision course), its rights precisions. Each
  // array goes through its service, which undoes everything at its first refusal.
  void SupprimerDependancesCours(Cardinal ANumeroCours);
  // DoModifierCours of a record to which the caller has just given its automatic alternation and
  // the automatic-alternation flag, nothing the alternation reads having changed since: the
  // alternation is not asked again.
  void ModifierCoursAlternanceFixee(Cardinal ANumeroCours, TypeCours& AContenuCours);
  // The body of DoModifierCours, AStocke the course's record as stored before the change; with
  // AAlternanceFixee the record's alternation is taken as fixed.
  void ModifierCoursLu(Cardinal ANumeroCours, TypeCours& AContenuCours, const TypeCours& AStocke, bool AAlternanceFixee);
  // The body of DoSupprimerCours, the course known to exist.
  void SupprimerCoursExistant(Cardinal ANumeroCours);

  TXiCours* FCours;
  TXiRelationCoursRessource* FLiens;

  // The course that the running operation writes again (Supprime false) or deletes once its
  // links are done; Numero 0 when none.
  struct TCoursReecrit {
    Cardinal Numero = 0;
    bool Supprime = false;
  };
  TCoursReecrit FCoursReecrit;
  // The alternations' query object retained by a TRequetesAlternanceRetenues (possibly none).
  bool FRequetesAlternanceRetenues = false;
  const TRequetesAlternance* FRequetesAlternance = nullptr;
};

class TServicePartielCoursDirect : public TServiceAccesCoursDirect, public virtual IServiceCoursDirect {
  QV_CLASSE(TServicePartielCoursDirect)
  QV_INTERFACES(TServiceAccesCoursDirect, IServiceCoursDirect)
 public:
  TServicePartielCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);
  // The base's compaction lock count goes with the service of the base.
  ~TServicePartielCoursDirect() override;

  void CreerSurModele(TypeCours& AContenuCours, Cardinal& ANumeroCree) override;
  TCardinalDynArray CreerCoursSimples(Integer ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                      const TypeDomaineHebdomadaire& ADomainePotentiel, Cardinal ADuree,
                                      Cardinal AMatiere, const TCardinalDynArray& ANumerosRessources,
                                      TypeGenreRessource AGenreRessources, Cardinal ACalendrier,
                                      Boolean AAutoriserCreationVide) override;
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) override;
  TCardinalDynArray Dupliquer(const TCardinalDynArray& AListeCoursModeles, Cardinal ACoursPereDuplicata,
                              const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, Cardinal ADuree,
                              TypeModeDuplicationCours AMode) override;
  Cardinal CreerFils(Cardinal ACoursPere, TypeGenrePeriode AQuinzaine, Cardinal APlaceRelative, Cardinal ADuree,
                     Cardinal AMatiere, Cardinal AAlternance, Cardinal APonderation) override;
  TCardinalDynArray CreerCoursImportCoenseignement(Cardinal ADureeAGenerer, Cardinal AMatiereGenerique,
                                                   const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
                                                   const TCardinalDynArray& AMatieresPrecisees, Cardinal AModalite,
                                                   const String& ANomGroupeGEP) override;
  TCardinalDynArray CreerCoursImportNonCoenseignement(Cardinal AMatiere, const TCardinalDynArray& AClasses,
                                                      const TCardinalDynArray& AProfs, const TCardinalDynArray& ADurees,
                                                      Cardinal AModalite, const String& ANomGroupeGEP) override;
  void ModifierSurModele(Cardinal ANumeroCours, const TypeCours& AModele) override;
  TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                           Boolean AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(const TCardinalDynArray& AListeCours,
                                            const TypeDomaineHebdomadaire& ADomaine, Boolean AValeur) override;
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                 Cardinal ASite) override;
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                        Cardinal APonderation) override;
  TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                       Cardinal AAlternance) override;
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                     Cardinal AModalite) override;
  TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                    Cardinal ALibelle) override;
  TypeRefusMultiple ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours, TypeStatutExportationSTSWEB AValeur,
                                                 const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierChoixSemaine(const TCardinalDynArray& AListeCours, TypeChoixSemaine AValeur,
                                         const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours, TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierStatutExportationVelTrac(const TCardinalDynArray& AListeCours,
                                                     TypeStatusExportationVelTrac AStatutExport) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours, TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours, TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, Cardinal ACalendrier) override;
  TypeRefusMultiple ModifierMatiere(const TCardinalDynArray& AListeCours, Cardinal AMatiere,
                                    TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                             TypeVerrou AVerrou) override;
  TypeRefusMultiple SetVerrouJaune(const TCardinalDynArray& AListeCours, Boolean AVal) override;
  TypeRefusMultiple ModifierRaisonEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(const TCardinalDynArray& AListeCours, Boolean AFractionnable) override;
  TypeRefusMultiple RemplacerCalendrier(Cardinal ACalendrierInitial, Cardinal ACalendrierRemplacant) override;
  TypeRefusMultiple CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                       TCardinalDynArray& ACoursSimplesFinaux) override;
  TCardinalDynArray DupliquerPermuter(Cardinal ACours, const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefus Fractionner(Cardinal ACours, const TypeDomaineHebdomadaire& ADomaine, Cardinal& ANumeroCree) override;
  void FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours, Cardinal ANumeroPeriodeFraction) override;
  void VerrouillerCompactage(Integer ASens, const TCardinalDynArray& ACours,
                             Cardinal AIdentifiantConnexionVuDuServeur) override;
  void DesactiverRecompactageCoursNumero(Cardinal ANumeroCours) override;

  // The base's compaction lock count (0 when none was taken).
  static Integer CompteVerrouCompactage(const TBaseXi* ABase);

 private:
  // What a change on some weeks does to a course (AEstFils for a child of a changed father):
  // true when the record must be written.
  using TFonctionModification = std::function<bool(TypeCours& ACours, bool AEstFils)>;
  using TConditionModification = std::function<bool(const TypeCours& ACours)>;
  TypeRefusMultiple ModifierSurDomaine(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                       const TFonctionModification& AModifier,
                                       const TConditionModification& ACondition = {});
  // The changes on all weeks: ARefus may refuse a course (its code), AModifier changes it and
  // each child (given the father as it was) when AAvecFils.
  using TRefusTousDomaines = std::function<TypeCodeRefus(const TypeCours& ACours)>;
  using TModificationFils = std::function<bool(TypeCours& AFils, const TypeCours& APereAvant)>;
  TypeRefusMultiple ModifierTousDomaines(const TCardinalDynArray& AListeCours, const TRefusTousDomaines& ARefus,
                                         const std::function<void(TypeCours&)>& AModifier,
                                         const TModificationFils& AModifierFils = {});
  // Locks and failure marks: the refusals sorted first, then each course kept (with the
  // children of fathers) changed.
  TypeRefusMultiple ModifierEtat(const TCardinalDynArray& AListeCours, const TRefusTousDomaines& ARefus,
                                 const std::function<void(TypeCours&)>& AModifier);
  // The weeks widened to the whole periods of the calendar.
  TypeDomaine Elargi(TypeDomaine ADomaine, Cardinal ACalendrier) const;
  Cardinal PlacesDeLaSemaine() const;
  void CompacterCours(Cardinal ACours);
  // A course's links with their counterparts in another (TXiRelationCoursRessource::RelationsEtCorrespondantes).
  using TLiensEtCorrespondants = std::vector<std::pair<Cardinal, Cardinal>>;
  // The first course of r's compaction group identical to r (and whose children match r's),
  // 0 when none; ALiens its links with their counterparts in r (empty when none).
  Cardinal CoursIdentique(Cardinal ARacine, TLiensEtCorrespondants& ALiens) const;
  // The other course's links (RelationsEtCorrespondantes) carry no precision that their counterparts
  // lack or differ in.
  bool LiensConcordants(const TLiensEtCorrespondants& ALiens) const;
  // AAutre merged into ACours, ALiens AAutre's links with their counterparts in ACours.
  void Fusionner(Cardinal ACours, Cardinal AAutre, const TLiensEtCorrespondants& ALiens);
  // The course API's deletion of one course, with the compaction's options.
  void SupprimerParApi(Cardinal ACours, const String& AMessageRefus = {});
  // ATravail with the compaction locked, unlocked also when it raises.
  void AvecCompactageVerrouille(const std::function<void()>& ATravail);
  Integer& CompteVerrou();
};

class TServiceCoursDirect : public TServicePartielCoursDirect {
  QV_CLASSE(TServiceCoursDirect)
 public:
  // Registers both interfaces for the client programs (kind 8) with their article parameters.
  TServiceCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // Not offered: "méthode de service non implémentée sur Veltrac", nothing read or changed.
  Cardinal DupliquerFils(Cardinal ACoursFils) override;
  TypeRefusMultiple AncrerSeancesPere(Cardinal ACours, Boolean AAncrer) override;
  void MajDomainesTousCoursSurModificationPeriode(Cardinal ANumeroCalendrier, const TypeDomaineHebdomadaire& AAncienDomaine1,
                                                  const TypeDomaineHebdomadaire& ANouveauDomaine1,
                                                  const TypeDomaineHebdomadaire& AAncienDomaine2,
                                                  const TypeDomaineHebdomadaire& ANouveauDomaine2) override;
  TypeRefusMultiple CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres, Boolean AAutoriserDepose) override;
};

}  // namespace qv
