// The rooms where courses take place. A room standing for several identical rooms (more than one
// occurrence) serves as a room group, whose members the memberships' table holds. The built-in
// room, given by the base's built-in articles, is neither modified nor deleted. The record and
// TXiSalle_Base (indexes, references to the imported rooms and the sites) come from
// TableDor_Salle.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/XiNumeroPropre.h"
#include "school/tables/timetable/TableDor_Salle.schema.h"

namespace qv {

class TXiSalle : public TXiAvecArticlePropreProtege<TXiSalle_Base> {
  QV_CLASSE(TXiSalle)
 public:
  TXiSalle(TXiSalleGEP* ASallesGEP, TXiSite* ASites);

  // One occurrence, in the site table's principal site, matching no imported room.
  void InitialiserContenu(TypeSalle& ASalle) override;

  // Set by the built-in-articles manager; 0 while absent. A rollback puts it back.
  Cardinal NumeroSalleParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroSalleParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // The room of that exact name, 0 when none.
  Cardinal ChercherParNom(StringView ANom) const;
  TCardinalDynArray SallesDeSalleGEP(Cardinal ANumeroSalleGEP) const;
  TCardinalDynArray SallesDeSite(Cardinal ANumeroSite) const;
  // The room exists and stands for more than one room.
  bool EstGroupeDeSalles(Cardinal ANumero) const;
};

}  // namespace qv
