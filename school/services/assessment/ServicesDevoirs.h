// The tests, the students' marks and the tests' links to the teaching services that take them,
// over their tables. A test keeps the average of its marks and the mean distances above and below
// it; the teacher's running statistic for the meta-subject and level of the test's first service
// (IServiceRelationProfMetaMatiere) follows each change of them, weighted by the test's
// coefficient. A test with no service, or whose first service lacks a teacher, a meta-subject or a
// level, leaves every statistic alone.
#pragma once

#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationDevoirService;

class TServiceDevoir : public TServiceTableScolaire<IServiceDevoir, TXiDevoir> {
  QV_CLASSE(TServiceDevoir)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceDevoir(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeDevoir& ADevoir, Cardinal& ANumeroCree) override;
  // The service must exist; the creation date is now, moved on while another test of the service
  // holds it.
  void CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, Boolean AVerrouille,
                   Boolean AFacultatif, Boolean ABonus, const String& ACommentaire, Word ABareme, Boolean ARamenerSur20,
                   TDateTime ADatePublication, Cardinal& ANumeroCree) override;
  // The test, then one link per service with the periods of the same position, then its average,
  // in one level. ANombreServices beyond the length of any of the three arrays (or negative) is
  // refused "Modification impossible", nothing made.
  void Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, Boolean AVerrouille,
             Boolean AFacultatif, Boolean ABonus, const String& ACommentaire, Word ABareme, Boolean ARamenerSur20,
             TDateTime ADatePublication, Integer ANombreServices, const TCardinalDynArray& ATableauServices,
             const TCardinalDynArray& ATableauPeriodesNotation1, const TCardinalDynArray& ATableauPeriodesNotation2,
             Cardinal& ANumeroCree) override;
  // Every field but the stored Ident and DateCreation.
  void Modifier(Cardinal ANumeroDevoir, const TypeDevoir& ADevoir) override;
  void ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) override;
  // The publication date follows a later date of the test, never an earlier one.
  void ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) override;
  void ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) override;
  // Nothing for a locked test, one whose marks are closed in a period of one of its links, or
  // an unchanged coefficient; otherwise the statistic takes the test's share at the new weight.
  void ModifierCoefficient(Cardinal ANumeroDevoir, Word ACoefficient) override;
  void ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) override;
  // The marks above the new scale are lowered to it (the average is not recomputed).
  void ModifierBareme(Cardinal ANumeroDevoir, Word ABareme) override;
  void ModifierRamenerSur20(Cardinal ANumeroDevoir, Boolean ARamenerSur20) override;
  void ModifierModificationClient(Cardinal ANumeroDevoir, Boolean AModificationClient) override;
  void ModifierFaculatif(Cardinal ANumeroDevoir, Boolean AFacultatif, Boolean AEstBonus) override;
  TRef<IResultat> ModifierFacultatifTableau(const TCardinalDynArray& ATableauDevoirs, Boolean AFacultatif,
                                            Boolean AEstBonus, TypeOptionOperationTableau AOption) override;
  void ModifierVerrouillage(Cardinal ANumeroDevoir, Boolean AVerrouiller) override;
  TRef<IResultat> ModifierVerrouillageTableau(const TCardinalDynArray& ATableauDevoirs, Boolean AVerrouiller,
                                              TypeOptionOperationTableau AOption) override;
  // Every link of an unlocked test takes the period, as principal or secondary.
  void ModifierPeriode(Cardinal ANumeroDevoir, Boolean AEstPeriodeNotationPrincipale,
                       Cardinal ANumeroPeriodeNotation) override;
  TRef<IResultat> ModifierPeriodeTableau(const TCardinalDynArray& ATableauDevoirs, Boolean AEstPeriodeNotationPrincipale,
                                         Cardinal ANumeroPeriodeNotation, TypeOptionOperationTableau AOption) override;
  // The setters in turn (the coefficient under the lock stored before the call), the links'
  // periods, then the average.
  void ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Word ACoefficient, Boolean AVerrouille,
                           Boolean AFacultatif, Boolean ABonus, const String& ACommentaire, Word ABareme,
                           Boolean ARamenerSur20, TDateTime ADatePublication, const TCardinalDynArray& ATableauServices,
                           const TCardinalDynArray& ATableauPeriodesNotation1,
                           const TCardinalDynArray& ATableauPeriodesNotation2) override;
  // The average of the marks (each at 1.00, the notation scale) and its spreads, then the
  // statistic: the test enters it, leaves it or changes its share.
  void CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) override;
  // The links (with their class's marks), the marks, then the test, in one level.
  void Supprimer(Cardinal ANumeroDevoir) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDevoirs, TypeOptionOperationTableau AOption) override;

 private:
  // The statistic of the test's first service, made when missing; 0 when there is none to make.
  Cardinal GetRelationProfMetaMatiere(Cardinal ANumeroDevoir);
  void CreerRelationProfMetaMatiere(Cardinal ANumeroService, Cardinal& ANumero);
  template <class TChanger>
  void ModifierDevoir(Cardinal ANumeroDevoir, TChanger&& AChanger);
};

class TServiceNoteDEleve : public TServiceTableScolaire<IServiceNoteDEleve, TXiNoteDEleve> {
  QV_CLASSE(TServiceNoteDEleve)
 public:
  TServiceNoteDEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The student and the test must exist; the table refuses a second mark of the pair.
  void Creer(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, Boolean AMAJDevoir, Cardinal& ANumeroCree) override;
  void ModifierValeur(Cardinal ANumeroNoteDEleve, Word ANote, Boolean AMAJDevoir) override;
  void Supprimer(Cardinal ANumeroNoteDEleve, Boolean AAvecMAJDevoir) override;
};

class TServiceRelationDevoirService : public TServiceTableScolaire<IServiceRelationDevoirService, TXiRelationDevoirService> {
  QV_CLASSE(TServiceRelationDevoirService)
 public:
  TServiceRelationDevoirService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The test, the service and the principal period must exist; the secondary may be 0.
  void AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal ANumeroPeriodeNotationPrincipale,
                               Cardinal ANumeroPeriodeNotationSecondaire, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationDevoirService, const TypeRelationDevoirService& ARelationDevoirService) override;
  // The secondary period equal to the new principal one is cleared.
  void ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroPeriodeNotation) override;
  // A secondary period equal to the principal one changes nothing.
  void ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroPeriodeNotation) override;
  void ModifierService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) override;
  // For each service taking the test, its link takes the periods of the same position (a service
  // without link skipped; period arrays shorter than the services' refused "Modification
  // impossible"). Counts no success.
  TRef<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(const TCardinalDynArray& ATableauServices, Cardinal ANumeroDevoir,
                                                            const TCardinalDynArray& ATableauPeriodesNotation1,
                                                            const TCardinalDynArray& ATableauPeriodesNotation2,
                                                            TypeOptionOperationTableau AOption) override;
  // The link alone.
  void Detruire(Cardinal ANumeroRelationDevoirService) override;
  // A class service's link takes with it the marks of the students in that class at the test's
  // date, and the test's average is recomputed; a group's marks stay.
  void Supprimer(Cardinal ANumeroRelationDevoirService) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsDevoirService,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
