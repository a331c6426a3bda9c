// Which alternation applies to which calendar period in which calendar (0: a link that holds
// without calendar). The built-in link (the empty alternation over the full year, without
// calendar), given by the base's built-in articles, may be changed but not deleted. The record and
// TXiRelationAlternancePeriodeCalendrierCalendrier_Base come from
// TableDor_RelationAlternancePeriodeCalendrierCalendrier.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/XiNumeroPropre.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.schema.h"

namespace qv {

// The answer of AlternanceDePeriode when no alternation fits: no alternation has that number.
inline constexpr Cardinal cAucuneAlternance = 2147483647;

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TXiAvecNumeroPropre<TXiRelationAlternancePeriodeCalendrierCalendrier_Base> {
  QV_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier)
 public:
  TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                   TXiPeriodeCalendrier* APeriodes);

  // The user's origin, the empty alternation over the full year, without calendar.
  void InitialiserContenu(TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation) override;
  // The built-in empty link once; the other built-in and explicit links among equals; the users'
  // links left out.
  TypeModeIndexation ModeIndexationOrigineCreation(
      const TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation) const override;
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroRelationParDefaut(); }

  // Set by the built-in-articles manager; 0 while absent. A rollback puts it back.
  Cardinal NumeroRelationParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroRelationParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // The link of the three, 0 when none.
  Cardinal ChercherRelation(Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier) const;
  Cardinal ChercherRelationAlternanceCalendrierPeriode(Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode) const;
  TCardinalDynArray NumerosRelationsDAlternanceCalendrier(Cardinal AAlternance) const;
  TCardinalDynArray NumerosRelationsDAlternanceEtCalendrier(Cardinal AAlternance, Cardinal ACalendrier) const;
  Integer NombreRelationsDAlternanceEtCalendrier(Cardinal AAlternance, Cardinal ACalendrier) const;
  // Whether the alternation has a link on the calendar (one key lookup, no list).
  bool EstAlternanceDeCalendrier(Cardinal AAlternance, Cardinal ACalendrier) const;
  TCardinalDynArray NumerosRelationsDeCalendrier(Cardinal ACalendrier) const;
  TCardinalDynArray NumerosRelationsDeCalendrierEtPeriode(Cardinal APeriode, Cardinal ACalendrier) const;
  TCardinalDynArray NumerosRelationsDePeriode(Cardinal APeriode) const;
  bool EstPeriodeDeCalendrier(Cardinal APeriode, Cardinal ACalendrier) const;
  // The first link of that origin; always 0 for the users' links, which the index leaves out.
  Cardinal LienRelationParOrigine(TypeOrigineCreationRAPCC AOrigine) const;
  // The weeks of the periods of all the alternation's links, in any calendar.
  TypeDomaine DomaineDAlternance(Cardinal AAlternance) const;
  // The calendar's periods, ascending, each once. AMode 1 leaves the full-year period out, 2 keeps
  // it, 0 leaves it out when the calendar has another period.
  TCardinalDynArray PeriodesDeCalendrier(Cardinal ACalendrier, Integer AMode) const;
  Integer NombrePeriodesDeCalendrier(Cardinal ACalendrier, Integer AMode) const;
  // The calendar's periods linked to no other calendar.
  TCardinalDynArray PeriodesPropresDeCalendrier(Cardinal ACalendrier) const;
  // The calendars of the period's links, ascending, each once (0 for a link without calendar).
  TCardinalDynArray CalendriersDePeriode(Cardinal APeriode) const;
  // The alternations of the period's links in the calendar that have no other link there.
  TCardinalDynArray AlternancesPropresDePeriode(Cardinal APeriode, Cardinal ACalendrier) const;
  // The period's one own alternation in the calendar; the built-in weekly alternation when its
  // own alternations are the full year's; else cAucuneAlternance.
  Cardinal AlternanceDePeriode(Cardinal APeriode, Cardinal ACalendrier) const;

  // Gives the calendar (0: the links without calendar) its yearly links through the table's
  // checked creations: the empty alternation over the full-year period (origin
  // OCRAPCC_Pre_AltVidePeAnnuelle in a calendar, OCRAPCC_Vide without), then each built-in yearly
  // alternation (H, Q, Q1, Q2) whose periods' weeks are none or the whole year over the full-year
  // period (OCRAPCC_Expl_AltAnnuellesPeAnnuelle); a link already there is kept. Raises on an
  // unknown calendar or a refused creation.
  void CreerAnnuellesCalendrier(Cardinal ACalendrier);

 private:
  static TypeRelationAlternancePeriodeCalendrierCalendrier Cle(Cardinal AAlternance, Cardinal ACalendrier,
                                                              Cardinal APeriode);
  const TypeRelationAlternancePeriodeCalendrierCalendrier& Relation(Cardinal ANumero) const {
    return GetArticle(ANumero, gaException)->FContenu;
  }
};

}  // namespace qv
