// The base stream writer over the tests' bases: with nothing left out, the base's name then each
// of its files as it is on disk; with data left out on a format that has no single-file writer,
// the same whole stream.
#include "admin/FluxBase.h"

#include <gtest/gtest.h>

#include "core/serial/BinaryFormatter.h"
#include "store/NetFormatter.h"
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

// The least format without a single-file writer: the test files' signature, a formatter that
// reads and writes nothing.
class TFormatterSansMonoFichier : public TNetFormatter {
 public:
  using TNetFormatter::TNetFormatter;
  Integer LireVersion(TypeVersion&, TypeProduitQuorvale&) override { return -1; }
};

class TClasseFormatterSansMonoFichier : public TClasseNetFormatter {
 public:
  static const TClasseFormatterSansMonoFichier& Instance() {
    static const TClasseFormatterSansMonoFichier& L = *new TClasseFormatterSansMonoFichier;
    return L;
  }
  String NomClasse() const override { return u"TFormatterSansMonoFichier"; }
  bool EstFormatGere(Word ASignature, const String&, TBinaryFormatter*) const override { return ASignature == 2896; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux) const override {
    return std::make_unique<TFormatterSansMonoFichier>(*this, AFichier, AFlux, ALibererFlux);
  }
};

class TListeFormattersSansMonoFichier : public TListeNetFormatterClass {
 protected:
  void DeclarerFormatters() override {
    FClasseEcriture = &TClasseFormatterSansMonoFichier::Instance();
    FClassesDetection = {&TClasseFormatterSansMonoFichier::Instance()};
  }
};

TEST_F(FluxBase, SansEcrivainMonoFichierLaBaseEntiereMalgreLesDonneesExclues) {
  auto Base = BaseEcrite(FDossier.Fichier("Lycee.vlt"));
  TMemoryStream Entier, SansClasses;
  EcrireFluxBase(Base.get(), {}, &Entier);
  // The test format has a single-file writer: CLASSES is left out.
  EcrireFluxBase(Base.get(), {u"CLASSES"}, &SansClasses);
  EXPECT_NE(SansClasses.Octets(), Entier.Octets());

  Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersSansMonoFichier>()));
  TMemoryStream Flux;
  EcrireFluxBase(Base.get(), {u"CLASSES"}, &Flux);
  EXPECT_EQ(Flux.Octets(), Entier.Octets());
}

}  // namespace
}  // namespace test
}  // namespace qv
