/*
 * Declares how a staff member outlives a lost reference: no entry deletes the record. Two of the
 * logins go through a corrector built on the staff service, the CAS login is merely cleared, and
 * the rights profile comes from a function that asks the base for its default.
 */
#include "verify/tables/VerificateurDor_Personnel.h"

#include "school/services/people/ServicePersonnel.interface.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

namespace {

// Gives 0, which names no profile, when the base has no rights table.
Cardinal AutorisationPersonnelParDefaut(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiAutorisationPersonnel>();
  return T ? T->NumeroProfilParDefaut() : 0;
}

using TCorrecteurAuthentifiantDePersonnel = TCorrecteurAuthentifiantInitial<IServicePersonnel, &GetServicePersonnel>;

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurPersonnel_Base::CorrecteursReferences() const {
  // Static storage is needed: the span returned points at the array without owning it.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCivilite"),
      Efface(u"NumeroFonction"),
      Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantDePersonnel>),
      Propre(u"NumeroAuthentifiantENT", &CreerCorrecteur<TCorrecteurAuthentifiantDePersonnel>),
      Efface(u"NumeroAuthentifiantCAS"),
      Efface(u"NumeroCoordonnees"),
      ParDefaut(u"NumeroAutorisation", &AutorisationPersonnelParDefaut),
      Efface(u"NumeroDozeZod"),
      Efface(u"NumeroCopieUtilisateur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPersonnel, TXiPersonnel)

}  // namespace qv
