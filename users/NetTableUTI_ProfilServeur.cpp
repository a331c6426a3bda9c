#include "users/NetTableUTI_ProfilServeur.h"

namespace qv {

namespace {

// The fields a profile and its stored record share (the host's address apart).
template <class TSource, class TCible>
void CopierChampsProfil(const TSource& ASource, TCible& ACible) {
  ACible.Ident = ASource.Ident;
  ACible.Nom = ASource.Nom;
  ACible.PortTcpEcoute = ASource.PortTcpEcoute;
  ACible.BaseAssociee = ASource.BaseAssociee;
  ACible.PosteHote = ASource.PosteHote;
  ACible.Iconifier = ASource.Iconifier;
  ACible.DemarrerEnService = ASource.DemarrerEnService;
}

}  // namespace

void TNetProfilServeur::ConvertirNetEnXi(const TypeNetProfilServeur& ANet, TypeProfilServeur& AXi, TRef<IErreur>&,
                                         Integer) {
  CopierChampsProfil(ANet, AXi);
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

void TNetProfilServeur::ConvertirXiEnNet(const TypeProfilServeur& AXi, TypeNetProfilServeur& ANet, TRef<IErreur>&, Cardinal, Integer) {
  CopierChampsProfil(AXi, ANet);
  ANet.AdresseHote = AXi.AdresseHote.Adresse;
}

}  // namespace qv
