// The calendars: named models of periods, ordered by a unique rank.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeModeleCalendrier, Trimestriel, Semestriel, Hebdomadaire, Personnalise)

#define QV_CHAMPS_TypeCalendrier(C)            \
  C(Cardinal, Ident)                           \
  C(String, Libelle)                           \
  C(TypeModeleCalendrier, ModeleCalendrier)    \
  C(Cardinal, Rang)
QV_ENREGISTREMENT(TypeCalendrier)

class TXiCalendrier : public TXiClientServeur<TypeCalendrier> {
  QV_CLASSE(TXiCalendrier)
 public:
  TXiCalendrier();

  bool EstNonVide() const { return NombreArticles() > 0; }
  // The calendar of the lowest rank; 0 when there is none.
  Cardinal PremierCalendrier() const { return CalendrierDeRang(1); }
  // The first calendar in rank order other than ANumero; 0 when none.
  Cardinal PremierCalendrierAutreQue(Cardinal ANumero) const;
  // Its Rang; 0 when it does not exist.
  Cardinal RangDeCalendrier(Cardinal ANumero) const;
  // The calendar at that position (from 1) in rank order; 0 for position 0 and past the count.
  Cardinal CalendrierDeRang(Cardinal APosition) const;
  // The only calendar of that model; 0 when none or several have it.
  Cardinal CalendrierUniqueDeModele(TypeModeleCalendrier AModele) const;

  // Non-unique (ModeleCalendrier, Libelle); unique (Rang).
  TIndexComparaison<TypeCalendrier>* FIndexModeleLibelle;
  TIndexComparaison<TypeCalendrier>* FIndexRang;
};

}  // namespace qv
