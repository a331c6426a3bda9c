/*
 * Sets up new calendar periods, chooses how each origin is indexed, and finds or merges periods by
 * their weeks.
 */
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {

void TXiPeriodeCalendrier::InitialiserContenu(TypePeriodeCalendrier& APeriode) {
  // The whole record is reset, so nothing the caller left in it survives.
  APeriode = TypePeriodeCalendrier{};
  APeriode.OrigineCreation = OCPC_Utilisateur;
  APeriode.Couleur = cCouleurPeriodeParDefaut;
  APeriode.EstCloturee = false;
}

TypeModeIndexation TXiPeriodeCalendrier::ModeIndexationOrigineCreation(const TypePeriodeCalendrier& APeriode) const {
  switch (APeriode.OrigineCreation) {
    case OCPC_Pre_AnneeComplete: return modeUnique;
    case OCPC_Expl_Trimestriel:
    case OCPC_Expl_Semestriel:
    case OCPC_Expl_Hebdo: return modeNonUnique;
    default: return modeNonIndexe;
  }
}

Cardinal TXiPeriodeCalendrier::ChercherParDomaineEtLibelle(const TypeDomaine& ADomaine, const String& ALibelle) const {
  TypePeriodeCalendrier LCle{};
  LCle.DomainePeriode = ADomaine;
  LCle.Libelle = ALibelle;
  // Both key fields must match: the same weeks under another label give 0.
  return NumeroDeCle(FIndexDomaineLibelle, LCle, 2);
}

TypeDomaine TXiPeriodeCalendrier::DomaineDePeriodes(const TCardinalDynArray& APeriodes) const {
  TypeDomaine R = DomaineVide;
  // A period listed twice adds nothing more, and an empty list gives DomaineVide. Lire throws on a
  // missing number, so no partial set of weeks is returned.
  for (Cardinal LPeriode : APeriodes) R = R + Lire(LPeriode).DomainePeriode;
  return R;
}

}  // namespace qv
