// The stand-ins of school/services/people/I_ServicesClassesProvisoires.h over the school base's
// classes and groups, each change through the table's checked operations.
#pragma once

#include "school/services/people/I_ServicesClassesProvisoires.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiClasse;
class TXiGroupe;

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
  // Each class's level through ModifierNiveau; the partial result counts the successes.
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauClasses, Cardinal ANumeroNiveau,
                                        Boolean AAvecRepercutionSurGroupe, TypeOptionOperationTableau AOption) override;

 private:
  TXiClasse* FTable;
};

class TServiceGroupeProvisoire : public TServicesBaseTransactionnel, public virtual IServiceGroupe {
  QV_CLASSE(TServiceGroupeProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceGroupe)
 public:
  TServiceGroupeProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The name is the group's name here and in the timetable (both unique).
  void Creer(const String& ANom, Boolean ACreeParKRT, Boolean AMAJAutoDepuisKRT, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroGroupe) override;
  void ModifierNomKRT(Cardinal ANumeroGroupe, const String& AValeur) override;
  void ModifierNomVELTRAC(Cardinal ANumeroGroupe, const String& AValeur) override;
  void ModifierNomGroupeGEP(Cardinal ANumeroGroupe, const String& AValeur) override;
  void ModifierMAJAutoDepuisKRT(Cardinal ANumeroGroupe, Boolean AValeur) override;
  void ModifierGenreNotation(Cardinal ANumeroGroupe, TypeGenreNotation AValeur) override;
  // Each group with a national-import name, with the modification's partial result.
  TRef<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;
  // Each group's level (0 or an existing level, which the table checks).
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauGroupes, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;

 private:
  TXiGroupe* FTable;
};

}  // namespace qv
