// The stand-in of school/services/people/I_ServicesClassesProvisoires.h over the school base's
// groups, each change through the table's checked operations.
#pragma once

#include "school/services/people/I_ServicesClassesProvisoires.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiGroupe;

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
  void MettreAJourContratDeClasse(Cardinal ANumeroClasse) override;
  // Each group's level (0 or an existing level, which the table checks).
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauGroupes, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;

 private:
  TXiGroupe* FTable;
};

}  // namespace qv
