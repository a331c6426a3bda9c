// The base stream writer over the tests' bases: with nothing left out, the base's name then each
// of its files as it is on disk.
#include "admin/FluxBase.h"

#include <gtest/gtest.h>

#include "core/serial/BinaryFormatter.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

class FluxBase : public StoreTest {};

TEST_F(FluxBase, LaBaseEntiereSonNomPuisChaqueFichier) {
  const String Nom = FDossier.Fichier("Lycee.vlt");
  auto Base = BaseEcrite(Nom);
  TMemoryStream Entier;
  EcrireFluxBase(Base.get(), {}, &Entier);
  Entier.SetPosition(0);
  TBinaryFormatter Lecteur(&TEncoding::UTF8(), true, &Entier);
  String Lu;
  Lecteur.LireChaine(Lu);
  EXPECT_EQ(Lu, Base->GetNomFichier());
  TMemoryStream Principal;
  Lecteur.LireFluxAvecTaille(&Principal);
  EXPECT_EQ(Principal.Octets(), LireOctetsFichier(Nom));
  Integer Fichiers = 1;
  for (TMemoryStream Autre; Entier.GetPosition() < Entier.GetSize(); ++Fichiers) Lecteur.LireFluxAvecTaille(&Autre);
  EXPECT_EQ(Fichiers, Base->NombreFichiers());
}

}  // namespace
}  // namespace test
}  // namespace qv
