/*
 * Deletes the course labels recognised for the current country, one by one through the conversion
 * services, and registers that work as a load step of the served base. The step's result is the
 * number of deletions that went through.
 */
#include "school/services/timetable/VltEtiquetteCours.h"

#include <exception>

#include "core/config/JournalEvenements.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/timetable/NetTableDor_EtiquetteCours.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

namespace qv {

Integer EcarterEtiquettesCoursReconnues(TNetBase& ABase) {
  TBaseXi* Base = ABase.GetBaseXi();
  TXiEtiquetteCours* Table = Base ? Base->ChercherTable<TXiEtiquetteCours>() : nullptr;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Table) return 0;
  Integer Supprimees = 0;
  for (const Cardinal N : EtiquettesCoursReconnues(*Table, GetPaysCourant())) {
    // Read before the deletion, as the journal entry in the handler needs it.
    const String Raison = Table->RaisonDe(N);
    try {
      // Raised inside the try, so a missing service is journalled once per label and the load goes
      // on.
      if (!Services) throw Exception(u"Service non recensé IServiceEtiquetteCours");
      Services->SupprimerEtiquetteCours(Base, N);
      ++Supprimees;
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"EcarterEtiquettesCoursReconnues (" + Raison + u")");
    }
  }
  return Supprimees;
}

void InstallerTraitementApresChargementEtiquettesCours() {
  DefinirEtapeClientServeur(ECS_EtiquettesCoursEcartees, [](const TypeVersion&, TNetBaseClientServeurVLT& ABase) -> Integer {
    return EcarterEtiquettesCoursReconnues(ABase);
  });
}

}  // namespace qv
