// The stand-in of the service of the grading periods' links to the teaching services that the
// teaching services and the domain helpers call, over its table: it derives from the recorder of
// its whole interface (what it does not build answers "Opération non construite"), records its
// call and acts on its table through the checked operations. Registered for the server's own code
// only.
#pragma once

#include "school/services/teaching/I_ServicesServiceProvisoires.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationPeriodeNotationService)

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
  // Each relation must exist (a grading period's deletion).
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
