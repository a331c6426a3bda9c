// The week alternations: in which weeks of the year a course takes place (every week, one week
// in two, only in some terms or semesters, or an explicit set of weeks). The table holds one
// built-in alternation per predefined origin, which no user changes or deletes, and remembers
// the number of the built-in alternation of each origin. The record, TXiAlternance_Base and its
// indexes come from TableDor_Alternance.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_Alternance.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

// The numbers of the built-in alternations, one entry per origin, follow the transaction levels
// and are forgotten by Vider.
class TXiAlternance : public TXiAvecNumerosPropres<TXiAlternance_Base, 15> {
  QV_CLASSE(TXiAlternance)
 public:
  TXiAlternance() = default;

  // Neither for a built-in alternation; both for any other number, an absent one included.
  bool EstModifiable(Cardinal ANumero) override { return !EstAlternancePredefinie(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstAlternancePredefinie(ANumero); }
  // Zeroed, then OCA_Utilisateur, every week ([H]) and no week in its set.
  void InitialiserContenu(TypeAlternance& AEnregistrement) override;
  // Unique for the built-in origins OCA_Vide .. OCA_PreSiSem_S2; among equals for OCA_Expl_Hebdo
  // (several explicit alternations may exist); the users' left out.
  TypeModeIndexation ModeIndexationOrigine(const TypeAlternance& AEnregistrement) const override;

  // The alternation with that code; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const;
  bool ExisteCode(const String& ACode, Cardinal& ANumero) const;
  // The first alternation of that origin (the lowest-numbered for OCA_Expl_Hebdo); always 0 for
  // OCA_Utilisateur.
  Cardinal ChercherParOrigine(TypeOrigineCreationAlternance AOrigine) const;
  bool ExisteOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal& ANumero) const;

  // The number recorded for an origin (ERangeError, nothing stored, for a value outside the
  // enumeration).
  void SetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal ANumero);
  Cardinal GetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine) const;
  // GetNumeroParOrigine(OCA_Vide), read where it is called: a new course's default.
  Cardinal NumeroAlternanceVide() const noexcept { return NumeroPropre(static_cast<size_t>(OCA_Vide)); }
  // An existing alternation whose number is one of the recorded ones.
  bool EstAlternancePredefinie(Cardinal ANumero) const;
};

}  // namespace qv
