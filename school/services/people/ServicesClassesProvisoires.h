// The stand-ins of school/services/people/I_ServicesClassesProvisoires.h over the school base's
// classes and groups, each change through the table's checked operations.
#pragma once

#include "school/services/people/I_ServicesClassesProvisoires.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiClasse;

class TServiceClasseProvisoire : public TServicesBaseTransactionnel, public virtual IServiceClasse {
  QV_CLASSE(TServiceClasseProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceClasse)
 public:
  TServiceClasseProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // In one transaction: a constraints record, then the class (the table refuses a name taken).
  void Creer(const String& ANom, Boolean ACreationClasseParDefaut, Cardinal& ANumeroCree) override;
  // The groups' levels do not follow (AAvecRepercutionSurGroupe is not built).
  void ModifierNiveau(Cardinal ANumeroClasse, Cardinal ANumeroNiveau, Boolean AAvecRepercutionSurGroupe) override;
  void ModifierProfPrincipal(Cardinal ANumeroClasse, Cardinal AValeur) override;
  void ModifierProfPrincipal2(Cardinal ANumeroClasse, Cardinal AValeur) override;
  void ModifierGenreNotation(Cardinal ANumeroClasse, TypeGenreNotation AValeur) override;
  void ModifierMaquetteReleve(Cardinal ANumeroClasse, Cardinal AValeur) override;
  void ModifierDatePublierBrevet(Cardinal ANumeroClasse, TDateTime AValeur) override;
  void ModifierExamenScolaire(Cardinal ANumeroClasse, Cardinal AValeur) override;
  TRef<IResultat> ModifierProfPrincipalTableau(const TCardinalDynArray& ATableauClasses, Cardinal AValeur,
                                               TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfPrincipal2Tableau(const TCardinalDynArray& ATableauClasses, Cardinal AValeur,
                                                TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroClasse) override;

 private:
  TXiClasse* FTable;
};

}  // namespace qv
