/*
 * Removes faulty relations from a base that has just been loaded and counts the removals. The
 * tests run from the version to the data to the file copy, and nothing is deleted unless they all
 * pass; the installer at the end hooks this work into the client-server steps.
 */
#include "school/services/communication/VltPublicationInternet.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/VerificateursDor_InternetRelationsPublics.h"

namespace qv {

Integer CorrigerRelationsPublicsInternetApresChargement(const TypeVersion& AVersionLue, TNetBase& ABase) {
  if (!VersionInferieure(AVersionLue, CreerVersion({11, 0, 0, 8})) && !ABase.AEtat(EB_Conversion)) return 0;
  TBaseXi* Base = ABase.GetBaseXi();
  // The order matters: the copy is prepared only once faulty relations are found, so a base
  // without any never causes one.
  if (!Base || !RelationsPublicsInternetFautives(Base) ||
      !PreparerSuppressionsApresChargement(&ABase, AVersionLue, u"INTERNETRELATIONPUBLIC"))
    return 0;
  Integer Supprimees = 0;
  TRef<IErreur> Rapport;
  // The callback journals and counts each reported deletion, so the result matches the journal
  // lines written here.
  CorrigerRelationsPublicsInternet(Base, Rapport, [&](const String& ATable, Cardinal AIdent, const String& AFaute) {
    JournaliserSuppressionApresChargement(ATable, AIdent, AFaute);
    ++Supprimees;
  });
  return Supprimees;
}

void InstallerTraitementApresChargementPublicationInternet() {
  DefinirEtapeClientServeur(EMV_RelationsPublicsInternet,
                            [](const TypeVersion& AVersion, TNetBaseClientServeurVLT& ABase) -> Integer {
                              return CorrigerRelationsPublicsInternetApresChargement(AVersion, ABase);
                            });
}

}  // namespace qv
