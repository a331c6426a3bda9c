// The stand-ins of the services of tests, test links and grading-period links that the teaching
// services and the domain helpers call, over their tables: each derives from the recorder of its
// whole interface (what it does not build answers "Opération non construite"), records its call
// and acts on its table through the checked operations. Registered for the server's own code
// only.
#pragma once

#include "school/services/teaching/I_ServicesServiceProvisoires.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceDevoir)
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationDevoirService)
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationPeriodeNotationService)

class TIServiceDevoirProvisoire : public TIServiceDevoirNonConstruit {
  QV_CLASSE(TIServiceDevoirProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceDevoir)
 public:
  TIServiceDevoirProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The test of the service (which must exist) and, in the same transaction level, one link per
  // service given, with the periods of the same position: the three arrays and ANombreServices
  // must agree, else nothing is made.
  void Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, Boolean AVerrouille,
             Boolean AFacultatif, Boolean ABonus, const String& ACommentaire, Word ABareme, Boolean ARamenerSur20,
             TDateTime ADatePublication, Integer ANombreServices, const TCardinalDynArray& ATableauServices,
             const TCardinalDynArray& ATableauPeriodesNotation1, const TCardinalDynArray& ATableauPeriodesNotation2,
             Cardinal& ANumeroCree) override;
  // Each setter: the test must exist and be modifiable; the table checks the record.
  void ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) override;
  void ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) override;
  void ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) override;
  void ModifierCoefficient(Cardinal ANumeroDevoir, Word ACoefficient) override;
  void ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) override;
  void ModifierBareme(Cardinal ANumeroDevoir, Word ABareme) override;
  void ModifierRamenerSur20(Cardinal ANumeroDevoir, Boolean ARamenerSur20) override;
  void ModifierModificationClient(Cardinal ANumeroDevoir, Boolean AModificationClient) override;
  void ModifierFaculatif(Cardinal ANumeroDevoir, Boolean AFacultatif, Boolean AEstBonus) override;
  void ModifierVerrouillage(Cardinal ANumeroDevoir, Boolean AVerrouiller) override;
  // The test with its marks and its links, in one transaction level.
  void Supprimer(Cardinal ANumeroDevoir) override;
  // Each test so, the partial result by the option.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDevoirs, TypeOptionOperationTableau AOption) override;

 private:
  void SupprimerAvecNotesEtLiens(Cardinal ANumeroDevoir);
};

class TIServiceRelationDevoirServiceProvisoire : public TIServiceRelationDevoirServiceNonConstruit {
  QV_CLASSE(TIServiceRelationDevoirServiceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationDevoirService)
 public:
  TIServiceRelationDevoirServiceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal ANumeroPeriodeNotationPrincipale,
                               Cardinal ANumeroPeriodeNotationSecondaire, Cardinal& ANumeroCree) override;
  void ModifierPeriodePrincipale(Cardinal ANumeroRelation, Cardinal ANumeroPeriodeNotation) override;
  void ModifierPeriodeSecondaire(Cardinal ANumeroRelation, Cardinal ANumeroPeriodeNotation) override;
  void ModifierService(Cardinal ANumeroRelation, Cardinal ANumeroService) override;
  // The link must exist; no cascade (a link is named by nothing).
  void Detruire(Cardinal ANumeroRelation) override;
  void Supprimer(Cardinal ANumeroRelation) override;
};

class TIServiceRelationPeriodeNotationServiceProvisoire : public TIServiceRelationPeriodeNotationServiceNonConstruit {
  QV_CLASSE(TIServiceRelationPeriodeNotationServiceProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationPeriodeNotationService)
 public:
  TIServiceRelationPeriodeNotationServiceProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService, Cardinal& ANumeroCree) override;
  // Each setter: the relation must exist and be modifiable.
  void ModifierPeriodeActive(Cardinal ANumeroRelation, Boolean AValeur) override;
  void ModifierMoyenneParSousMatiere(Cardinal ANumeroRelation, Boolean AValeur) override;
  void ModifierRefBulletinSurLaClasse(Cardinal ANumeroRelation, Boolean AValeur) override;
  void ModifierAvecBonus(Cardinal ANumeroRelation, Boolean AValeur) override;
  void ModifierUniquementNotesSupA10(Cardinal ANumeroRelation, Boolean AValeur) override;
  void ModifierCoefficientService(Cardinal ANumeroRelation, Word ACoefficient) override;
  void ModifierCoefficientNoteHaute(Cardinal ANumeroRelation, Word ACoefficient) override;
  void ModifierCoefficientNoteBasse(Cardinal ANumeroRelation, Word ACoefficient) override;
  void ModifierArrondi(Cardinal ANumeroRelation, TypeArrondi AArrondi) override;
  void ModifierArrondiMoyClasseGroupe(Cardinal ANumeroRelation, TypeArrondi AArrondi) override;
  void Supprimer(Cardinal ANumeroRelation) override;
};

}  // namespace qv
