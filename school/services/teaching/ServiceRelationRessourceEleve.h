// The students' memberships of classes, groups and class parts. The shared edition's service
// changes one membership record; this product's service, built on it, moves a student between
// classes and groups by dates: it cuts, moves and joins his memberships (each covering whole days,
// both ends included), keeps him in a class up to his last mark there, and keeps the groups'
// teaching services and notation kind in step. Every single record change goes through the
// shared edition's operations.
#pragma once

#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

class TServiceRelationRessourceEleveDor : public TServiceDorvan, public virtual IServiceRelationRessourceEleveDor {
  QV_CLASSE(TServiceRelationRessourceEleveDor)
  QV_INTERFACES(TServiceDorvan, IServiceRelationRessourceEleveDor)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationRessourceEleveDor(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                    TBaseXiDor* ABaseXiDor);

  // The table's default record with the five fields, created with the table's checks.
  void CreerAvecDates(Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource, Cardinal ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin, Cardinal& ANumeroCree) override;
  // Every field but the ident replaced; the record must exist.
  void Modifier(Cardinal ANumeroRelationRessourceEleve, const TypeRelationRessourceEleve& ARelationRessourceEleve) override;
  // The record must exist and may be deleted.
  void Detruire(Cardinal ANumeroRelationRessourceEleve) override;

 protected:
  // For this product's service: the shared edition's interface is not registered again.
  TServiceRelationRessourceEleveDor(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                    TBaseXiDor* ABaseXiDor, bool ARecenser);

  TXiRelationRessourceEleve* FTable;
};

class TServiceRelationRessourceEleve : public TServiceRelationRessourceEleveDor,
                                       public virtual IServiceRelationRessourceEleve {
  QV_CLASSE(TServiceRelationRessourceEleve)
  QV_INTERFACES(TServiceRelationRessourceEleveDor, IServiceRelationRessourceEleve)
 public:
  // Registers itself (mask 8) only when the list has no service under its GUID yet.
  TServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor);

#define QV_DECLARER_RELATION_ELEVE_(TypeResultat, Nom, ...) \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override;
  QV_METHODES_IServiceRelationRessourceEleve(QV_DECLARER_RELATION_ELEVE_)
#undef QV_DECLARER_RELATION_ELEVE_

 private:
  // The membership's start moved to ADebut in its own level; with ACascade, for a class
  // membership, the student's group memberships overlapping it that start earlier move too.
  void ModifierDebut(Cardinal ANumero, TDateTime ADebut, bool ACascade);
  // The student's memberships of the resource near [ADebut, AFin] that follow one another day
  // after day made one.
  void Joindre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut, TDateTime AFin);
  // A membership of the student in the resource over the days.
  Cardinal Creer(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
  // The student moved to class AClasse (0: none) over the days, his marks keeping him in the
  // classes he leaves up to the last of them.
  void DeplacerClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin);
  // The groups' teaching services of the student's groups during the days kept in step with the
  // classes he left and joined.
  void ActualiserServicesDeGroupes(Cardinal AEleve, const TypeEnsembleCardinal& AQuittees,
                                   const TypeEnsembleCardinal& ARejointes, TDateTime ADebut, TDateTime AFin);
  // The students of the class who are in the group while in the class, over the school year.
  Integer ElevesDeClasseDansGroupe(Cardinal AClasse, Cardinal AGroupe);
  // The school year's first and last days.
  TDateTime PremiereDate();
  TDateTime DerniereDate();
};

}  // namespace qv
