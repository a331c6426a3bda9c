// The rooms, their memberships of room groups and the rooms read from the national staff and
// timetable file: one service each over its table. A room with more than one occurrence is a
// room group; changing its occurrences is checked against its members, its group and its courses
// (GroupesDeSalles.h).
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/timetable/ServiceRelationSalles.interface.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/services/timetable/ServiceSalleGEP.interface.h"

namespace qv {

class TXiRelationSalles;
class TXiSalle;
class TXiSalleGEP;

class TServiceSalle : public TServiceTableDorvan<IServiceSalle, TXiSalle> {
  QV_CLASSE(TServiceSalle)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceSalle(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSalle& ASalle, Cardinal& ANumeroCree) override;
  // One occurrence, the principal site, no imported room.
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroSalle, const String& ANom) override;
  // Refused ("Modification impossible") unless the members, the group and the courses allow it;
  // a room becoming single loses its priorities as a group, one becoming a group gets them.
  void ModifierNombreDOccurences(Cardinal ANumeroSalle, Integer ANombreDOccurences) override;
  TRef<IResultat> ModifierNombreDOccurencesTableau(const TCardinalDynArray& ATableauSalles, Integer ANombreDOccurences,
                                                   TypeOptionOperationTableau AOption) override;
  // 0 always; otherwise no group above may offer more seats, no room below fewer.
  void ModifierCapacite(Cardinal ANumeroSalle, Cardinal ACapacite) override;
  TRef<IResultat> ModifierCapaciteTableau(const TCardinalDynArray& ATableauSalles, Cardinal ACapacite,
                                          TypeOptionOperationTableau AOption) override;
  // A group takes every room below it, at any depth.
  void ModifierSite(Cardinal ANumeroSalle, Cardinal ANumeroSite) override;
  TRef<IResultat> ModifierSiteTableau(const TCardinalDynArray& ATableauSalles, Cardinal ANumeroSite,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierSalleGEP(Cardinal ANumeroSalle, Cardinal ANumeroSalleGEP) override;
  void ModifierInfos(Cardinal ANumeroSalle, const String& AInfos) override;
  TRef<IResultat> ModifierInfosTableau(const TCardinalDynArray& ATableauSalles, const String& AInfos,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierEmailResponsable(Cardinal ANumeroSalle, const String& AEmailResponsable) override;
  // Its memberships go (a group's members hang on its own group when it has one), then what
  // names it, each list through its service, then the room; a room a course uses is refused by
  // the table and everything rolled back.
  void Supprimer(Cardinal ANumeroSalle) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSalles, TypeOptionOperationTableau AOption) override;
  // Every room but the built-in one, in ascending number.
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationSalles* Relations() const;
};

class TServiceRelationSalles : public TServiceTableDorvan<IServiceRelationSalles, TXiRelationSalles> {
  QV_CLASSE(TServiceRelationSalles)
 public:
  TServiceRelationSalles(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // The member room loses its own availabilities: it follows its group's.
  void CreerSurModele(const TypeRelationSalles& ARelationSalles, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroGroupe, Cardinal ANumeroSalle, Cardinal APriorite, Cardinal& ANumeroCree) override;
  void ModifierPrioriteSalle(Cardinal ANumeroRelationSalles, Cardinal APriorite) override;
  // The priorities 1, 2, 3... in the array's order; a failing element takes no number.
  TRef<IResultat> MiseAJourPrioriteTableau(const TCardinalDynArray& ATableauRelationSalles,
                                           TypeOptionOperationTableau AOption) override;
  // Each member leaves its group and joins ANumeroGroupe behind APrioriteMax, in array order.
  TRef<IResultat> RaccrochementGroupeTableau(const TCardinalDynArray& ATableauRelationSalles, Cardinal ANumeroGroupe,
                                             Cardinal APrioriteMax, TypeOptionOperationTableau AOption) override;
  // The member leaving the group takes a copy of the group's availabilities.
  void Supprimer(Cardinal ANumeroRelationSalles) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsSalles,
                                   TypeOptionOperationTableau AOption) override;

 private:
  Cardinal CreerMembre(TypeRelationSalles& ARelation);
};

class TServiceSalleGEP : public TServiceTableDorvan<IServiceSalleGEP, TXiSalleGEP> {
  QV_CLASSE(TServiceSalleGEP)
 public:
  TServiceSalleGEP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSalleGEP& ASalleGEP, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroSalleGEP, const String& ANom) override;
  void ModifierTraite(Cardinal ANumeroSalleGEP, Boolean ATraite) override;
  // The rooms that came from it lose it first.
  void Supprimer(Cardinal ANumeroSalleGEP) override;
};

}  // namespace qv
