// The teaching services' service: a service's shapes kept (its own parent, a group service's
// class parts, the class-level copies of a group's sub-services), its creation with the links
// that go with it (meta-subject links, grading-period links, default progression), the
// co-teaching sub-services and the change of teacher, subject or attachment with the tests moved
// where they belong; the report-card settings, the general coefficients, the default layout
// re-applied, and the deletion with everything that hangs on the service.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "school/services/core/I_ServiceService.h"
#include "school/services/teaching/ServiceService.service.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiService;

// The lists of a service's records that its deletion hands to other services, each read from its
// table's index.
enum class TypeListeService : Byte { Appreciations, AppreciationsAnnuelles, Evaluations, RelationsElevePilier };

class TServiceService : public TServiceTableScolaire<IServiceService, TXiService> {
  QV_CLASSE(TServiceService)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The record as given, then the creation steps; co-teachers given to a co-taught subject
  // service get their sub-services.
  void Creer(const TypeService& AService, const TCardinalDynArray& ATabNoCoEnseignant, Cardinal& ANumeroCree) override;
  // Works on the group service of a class part. Nothing (0) when the subject service has tests
  // that are not to be moved.
  void CreerSousService(Cardinal ANumeroService, Cardinal ANumeroSousMatiere, Word ACoefficient,
                        Boolean ADeplacerDevoirs, Boolean ASurNouveauSousService, Cardinal ANumeroProfesseur,
                        Cardinal& ANumeroCree) override;
  // Only for a service with a group and no class; its tests are linked to the new class part.
  void CreerServicePartieGroupePourClasse(Cardinal ANumeroServiceGroupe, Cardinal ANumeroClasse,
                                          Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroService, const TypeService& AService) override;
  void ModifierStatutCoEnseignement(Cardinal ANumeroService, Boolean AEstEnCoEnseignement) override;
  TRef<IResultat> ModifierStatutCoEnseignementTableau(const TCardinalDynArray& ATableauServices,
                                                      Boolean AEstEnCoEnseignement,
                                                      TypeOptionOperationTableau AOption) override;
  // Only a class part is attached; the service attached to gets a sub-service holding its tests
  // when it has none.
  void AffecterRattachement(Cardinal ANumeroService, Cardinal ANumeroServiceRattachement) override;
  void ModifierMatiere(Cardinal ANumeroService, Cardinal ANumeroMatiere, Cardinal ANumeroSousMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauServices, Cardinal ANumeroMatiere,
                                         Cardinal ANumeroSousMatiere, TypeOptionOperationTableau AOption) override;
  // "Erreur logique metier" outside co-teaching or for a teacher not among the service's.
  void ModifierProfesseurResponsable(Cardinal ANumeroService, Cardinal ANumeroProfesseur) override;
  // A sub-service with tests is refused ("Modification impossible"), nothing changed; a subject
  // service with tests keeps them under its former teacher's sub-service named like the subject.
  void ModifierProfesseur(Cardinal ANumeroService, Cardinal ANumeroProfesseur) override;
  TRef<IResultat> ModifierProfesseurTableau(const TCardinalDynArray& ATableauServices, Cardinal ANumeroProfesseur,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierLesProfesseurs(Cardinal ANumeroService, Cardinal ANumeroProfesseur,
                              const TCardinalDynArray& ATableauCoEnseignants) override;
  void Parametrer(Cardinal ANumeroService, Cardinal AOrdreRegroupement, Cardinal AOrdreDansRegroupement,
                  Cardinal ANumeroSurMatiere, Boolean AAfficherSurMatiere, Boolean AAfficherSousMatiere,
                  Boolean AAfficherMoyenneSousMatiere, Boolean AAvecMoyenneMatiere,
                  Boolean AAfficherMoyenneRegroupement, Boolean AAppreciationParSousService,
                  Boolean AAfficherProfResponsable, Boolean AAfficherProfSousMatiere,
                  Boolean AAfficherToutProfSurLigneResponsable, Boolean AAfficherMatiereProfSurMemeLigne,
                  Boolean AAfficherMatiereSousService, Boolean AEstPersonnalise) override;
  TRef<IResultat> ParametrerTableau(const TCardinalDynArray& ATableauServices, Cardinal AOrdreRegroupement,
                                    Cardinal AOrdreDansRegroupement, Cardinal ANumeroSurMatiere,
                                    Boolean AAfficherSurMatiere, Boolean AAfficherSousMatiere,
                                    Boolean AAfficherMoyenneSousMatiere, Boolean AAvecMoyenneMatiere,
                                    Boolean AAfficherMoyenneRegroupement, Boolean AAppreciationParSousService,
                                    Boolean AAfficherProfResponsable, Boolean AAfficherProfSousMatiere,
                                    Boolean AAfficherToutProfSurLigneResponsable,
                                    Boolean AAfficherMatiereProfSurMemeLigne, Boolean AAfficherMatiereSousService,
                                    Boolean AEstPersonnalise, TypeOptionOperationTableau AOption) override;
  // The setters of one field and their array forms, declared (ServiceService.service): the
  // service modifiable, then the field.
  QV_OPERATIONS_DECLAREES_TServiceService
  // 0 and the built-in periods stand for the first term's period.
  void ModifierCoefficientGeneral(Cardinal ANumeroService, Word ACoefficient, Cardinal ANumeroPeriodeNotation) override;
  TRef<IResultat> ModifierCoefficientGeneralTableau(const TCardinalDynArray& ATableauServices, Word ACoefficient,
                                                    Cardinal ANumeroPeriodeNotation,
                                                    TypeOptionOperationTableau AOption) override;
  // 256 needs no record: it deletes the one there is and creates none.
  void AffecterCoefficientGeneral(Cardinal ANumeroService, Word ACoefficient, Cardinal ANumeroPeriodeNotation) override;
  void ModifierParametrageParDefautDesNonPersonnalises() override;
  void AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(Cardinal ANumeroClasse,
                                                              const TCardinalDynArray& ATableauClasses) override;
  // In one transaction: tests handed back, sub-services and class parts, attachments, test links,
  // appraisals, tests, period links, meta-subject links, competence records, then the service;
  // its parent's co-teaching brought in line.
  void Supprimer(Cardinal ANumeroService) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauServices, TypeOptionOperationTableau AOption) override;

 protected:
  // The service's records of the list AListe.
  virtual TCardinalDynArray Liste(TypeListeService AListe, Cardinal ANumeroService);
  // The classes sharing students with the group over the school year.
  virtual TypeEnsembleCardinal ClassesDeGroupe(Cardinal ANumeroGroupe);
  // The levels of a service: its class's, or those of its group's classes over the year.
  virtual TypeEnsembleCardinal NiveauxDeService(const TypeService& AService);
  // The general-coefficient record that applies to the service in the period; 0 when none.
  virtual Cardinal CoefficientGeneralDeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation);
  // The period accepts no change for the class.
  virtual bool EstPeriodeBloqueePourClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);

 private:
  Cardinal CreerAvecEtapes(TypeService AService, const TCardinalDynArray& ACoEnseignants);
  void CreerSousServicesCoEnseignement(Cardinal ANumeroService, Cardinal AProfesseur, TCardinalDynArray AListe,
                                       Cardinal AProfesseurEnTete);
  void PerdreProfesseurs(Cardinal ANumeroService, const TypeEnsembleCardinal& AProfesseurs);
  void AppliquerStatutCoEnseignement(Cardinal ANumeroService, bool AEstEnCoEnseignement);
  void DeplacerDevoirs(Cardinal ASource, Cardinal ADestination, bool AOuvertsSeulement);
  TCardinalDynArray RelationsDevoirs(Cardinal ANumeroService, bool AOuvertsSeulement) const;
  bool AUnDevoir(Cardinal ANumeroService) const;
  TCardinalDynArray PartiesDeClasse(Cardinal ANumeroService) const;
  // The service, then its class parts when it has no class.
  TCardinalDynArray ServiceEtSesParties(Cardinal ANumeroService) const;
  void CreerLiensMetaMatiere(const TypeService& AService, Cardinal ANumeroService);
  void MettreAJourMetaMatieres(Cardinal ANumeroService, Cardinal AMatiereAvant, Cardinal AProfesseurAvant);
  // Another service than AExclu at that level and meta-subject (of that teacher unless 0; only
  // the subject services when asked).
  bool ExisteServiceDe(Cardinal ANiveau, Cardinal AMetaMatiere, Cardinal AProfesseur, Cardinal AExclu,
                       bool ASeulementMatiere);
  Cardinal NiveauDeClasse(Cardinal ANumeroClasse) const;
  Cardinal RelationProfMetaMatiere(Cardinal AProfesseur, Cardinal AMetaMatiere, Cardinal ANiveau) const;
  void ModifierChamp(Cardinal ANumeroService, const std::function<void(TypeService&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);
};

}  // namespace qv
