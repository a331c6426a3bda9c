// The five services that link a teacher to what he teaches or is responsible for: his subjects
// (which are his main ones), his meta-subjects' values at a level, his levels, his disciplinary
// poles and his AHE entries. Each works on its links table; none cascades on deletion.
#pragma once

#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TBaseXi;
class TXiRelationProfAHE;
class TXiRelationProfMatiere;
class TXiRelationProfMetaMatiere;
class TXiRelationProfNiveau;
class TXiRelationProfPoleDisciplinaire;

class TServiceRelationProfMatiere : public TServicesBaseTransactionnel, public virtual IServiceRelationProfMatiere {
  QV_CLASSE(TServiceRelationProfMatiere)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationProfMatiere)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationProfMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationProfMatiere& ARelationProfMatiere, Cardinal& ANumeroCree) override;
  // Not a main subject; the table checks the rest.
  void Creer(Cardinal ANumeroProf, Cardinal ANumeroMatiere, Boolean ACreationManuelle, Cardinal& ANumeroCree) override;
  // The teacher's other links are left as they are.
  void ModifierMatierePrincipale(Cardinal ANumeroRelationProfMatiere, Boolean AMatierePrincipale) override;
  TRef<IResultat> ModifierMatierePrincipaleTableau(const TCardinalDynArray& ATableauRelations, Boolean AMatierePrincipale,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierCreationManuelle(Cardinal ANumeroRelationProfMatiere, Boolean ACreationManuelle) override;
  // In one transaction, for each teacher but the two built-in ones: his main subjects are the
  // subjects of his links not made by hand that his forecast needs give the most whole places
  // of the grid (ties give several); his other links not made by hand are not main. Failures of
  // single links are dropped.
  void InitialiserMatierePrincipale() override;
  void Supprimer(Cardinal ANumeroRelationProfMatiere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationProfMatiere* FTable;
};

class TServiceRelationProfMetaMatiere : public TServicesBaseTransactionnel, public virtual IServiceRelationProfMetaMatiere {
  QV_CLASSE(TServiceRelationProfMetaMatiere)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationProfMetaMatiere)
 public:
  TServiceRelationProfMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, Cardinal& ANumeroCree) override;
  // The teacher, the meta-subject and the level must exist (0 refused); the values start at 0.
  void Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
             Cardinal& ANumeroCree) override;
  // The given record replaces the link's, keeping its ident.
  void Modifier(Cardinal ANumeroRelationProfMetaMatiere, const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) override;
  void Supprimer(Cardinal ANumeroRelationProfMetaMatiere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsProfMetaMatiere,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationProfMetaMatiere* FTable;
};

class TServiceRelationProfNiveau : public TServicesBaseTransactionnel, public virtual IServiceRelationProfNiveau {
  QV_CLASSE(TServiceRelationProfNiveau)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationProfNiveau)
 public:
  TServiceRelationProfNiveau(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationProfNiveau& ARelationProfNiveau, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroProf, Cardinal ANumeroNiveau, Integer AOrdre, Boolean ACreationManuelle,
             Cardinal& ANumeroCree) override;
  void ModifierNombreMaxClasses(Cardinal ANumeroRelationProfNiveau, Integer ANombreMaxClasses) override;
  void ModifierOrdre(Cardinal ANumeroRelationProfNiveau, Integer AOrdre) override;
  void ModifierCreationManuelle(Cardinal ANumeroRelationProfNiveau, Boolean ACreationManuelle) override;
  TRef<IResultat> ModifierCreationManuelleTableau(const TCardinalDynArray& ATableauRelations, Boolean ACreationManuelle,
                                                  TypeOptionOperationTableau AOption) override;
  // The teacher must exist (0 refused). In one transaction: unless he is a built-in teacher, a
  // link of order 2, not made by hand, to each predefined level (6e to terminale) he has none to.
  void CreerDefautDuProfesseur(Cardinal ANumeroProfesseur) override;
  void Supprimer(Cardinal ANumeroRelationProfNiveau) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationProfNiveau* FTable;
};

class TServiceRelationProfPoleDisciplinaire : public TServicesBaseTransactionnel,
                                              public virtual IServiceRelationProfPoleDisciplinaire {
  QV_CLASSE(TServiceRelationProfPoleDisciplinaire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationProfPoleDisciplinaire)
 public:
  TServiceRelationProfPoleDisciplinaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(Cardinal ANumeroProf, Cardinal ANumeroPole, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationProfPoleDisciplinaire) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationProfPoleDisciplinaire* FTable;
};

class TServiceRelationProfAHE : public TServicesBaseTransactionnel, public virtual IServiceRelationProfAHE {
  QV_CLASSE(TServiceRelationProfAHE)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationProfAHE)
 public:
  TServiceRelationProfAHE(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationProfAHE& ARelationProfAHE, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroAHE, const TypeDuree& ADureeAHE, Cardinal& ANumeroCree) override;
  void ModifierDuree(Cardinal ANumeroRelationProfAHE, const TypeDuree& ADureeAHE) override;
  void Supprimer(Cardinal ANumeroRelationProfAHE) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsProfAHE,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationProfAHE* FTable;
};

}  // namespace qv
