// The rooms' memberships of room groups, each with the member's priority in its group. The
// built-in room is in no membership, and no group may hold itself, directly or through its
// sub-groups: such a membership is refused on creation and change. The walks upwards stop after
// as many steps as there are memberships, so that memberships read from a file in a cycle cannot
// hold them. The record and TXiRelationSalles_Base come from TableDor_RelationSalles.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationSalles.schema.h"

namespace qv {

class TXiRelationSalles : public TXiRelationSalles_Base {
  QV_CLASSE(TXiRelationSalles)
 public:
  // What RelationsDuGroupe gathers, a set of bits.
  static constexpr Integer cSallesSimples = 1;     // the memberships of plain rooms
  static constexpr Integer cGroupesDeSalles = 2;   // the memberships of group rooms
  static constexpr Integer cDescendreGroupes = 4;  // after a group room, its plain rooms' memberships

  explicit TXiRelationSalles(TXiSalle* ASalles);

  // The built-in room in neither field.
  void DeclarerValeursInterdites() override;
  // Refuses a membership that would make a group, directly or not, a member of itself.
  void ControlerArticle(Cardinal ANumero, const void* AEnregistrement) const override;

  // The memberships in which the room is the member.
  TCardinalDynArray NumerosRelationsDeSalle(Cardinal ANumeroSalle) const;
  // The group of the room's first membership, 0 when it is in no group.
  Cardinal GroupeDeSalle(Cardinal ANumeroSalle) const;
  // The last group reached going up from the room, 0 when it is in no group.
  Cardinal GroupeRacineDeSalle(Cardinal ANumeroSalle) const;
  Cardinal GroupeRacineOuSalle(Cardinal ANumeroSalle) const;
  // The group's memberships by ascending member room, as AGenres (the constants above) asks.
  TCardinalDynArray RelationsDuGroupe(Cardinal ANumeroGroupe, Integer AGenres) const;
  // The member rooms of RelationsDuGroupe, in the same order.
  TCardinalDynArray SallesDuGroupe(Cardinal ANumeroGroupe, Integer AGenres) const;
  // The sum of the occurrences of SallesDuGroupe's rooms.
  Integer NombreDOccurencesDuGroupe(Cardinal ANumeroGroupe, Integer AGenres) const;
  // The greatest priority among the group's memberships of plain rooms and groups, 0 when none.
  Cardinal PrioriteMaxDuGroupe(Cardinal ANumeroGroupe) const;
  // A set of bits: 1 a single room, 2 a group room, 4 a member of a group, 8 its group itself a
  // member of a group; 0 when the room does not exist.
  Integer GenreSalle(Cardinal ANumeroSalle) const;

 private:
  // Whether AGroupe is ASalle or is reached going up from ASalle through every membership, the
  // membership AIgnoree left out.
  bool EstAtteintEnMontant(Cardinal ASalle, Cardinal AGroupe, Cardinal AIgnoree) const;
};

}  // namespace qv
