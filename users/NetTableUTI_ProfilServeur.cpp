/*
 * Converts server profiles between the stored record, which keeps only the host's address, and the
 * in-memory record, whose running state is reset on reading.
 */
#include "users/NetTableUTI_ProfilServeur.h"

namespace qv {

void TNetProfilServeur::ConvertirNetEnXi(const TypeNetProfilServeur& ANet, TypeProfilServeur& AXi, TRef<IErreur>& AErreur,
                                         Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Resets the host's other fields, so nothing remains from a record the caller reuses.
  AXi.AdresseHote = TypeAdresseHote{};
  AXi.AdresseHote.Adresse = ANet.AdresseHote;
  AXi.Charge = false;
  AXi.EnService = false;
  AXi.HeureActivation = 0;
  AXi.Synchronise = true;
  const TypeVersion Origine = VersionOrigine();
  if (IInterventionsBaseUtilisateurs* I = Interventions(); I && VersionInferieure(Origine, CreerVersion({2})))
    I->ConvertirProfilServeur(Origine, AXi);
}

void TNetProfilServeur::ConvertirXiEnNet(const TypeProfilServeur& AXi, TypeNetProfilServeur& ANet, TRef<IErreur>& AErreur, Cardinal,
                                         Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.AdresseHote = AXi.AdresseHote.Adresse;
}

}  // namespace qv
