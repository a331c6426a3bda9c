// The provider of external files downloaded in pieces: the pieces and their end, one loaded copy
// shared by two connections and dropped after both, the codes of a missing record or file, a
// changed record loaded again.
#include "admin/transfers/FournisseurFichiersExternes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVPath.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class FournisseurFichiersExternes : public testing::Test {
 protected:
  void SetUp() override {
    const auto Configuration = Creer<TConfigurationFichierExterne>();
    FRacine = FDossier.Chemin() / "docs";
    Configuration->AjouterGenre(1, detail::DepuisCheminSysteme(FRacine));
    FTable.SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(
        Creer<test::TInstanciateurConfigurationEssai>([Configuration] {
          return TRef<IConfigurationFichierExterne>(Configuration.get());
        }).get()));
  }
  // The record of ident AIdent and its file holding AContenu.
  Cardinal Fichier(Cardinal AIdent, const std::string& AContenu) {
    fs::create_directories(FRacine);
    std::ofstream(FRacine / ("f" + std::to_string(AIdent)), std::ios::binary) << AContenu;
    TypeEmpreinteMD5 E{};
    CalculerMD5(AContenu.data(), AContenu.size(), E);
    TypeFichierExterne F{};
    F.Ident = AIdent;
    F.Genre = 1;
    F.CheminRelatif = Utf8VersString("f" + std::to_string(AIdent));
    F.Taille = static_cast<Int64>(AContenu.size());
    F.Checksum = EmpreinteMD5VersHexa(E);
    const Cardinal N = FTable.NumeroDeIdent(AIdent);
    if (N) {
      FTable.ModifierArticleSansControle(N, F);
      return N;
    }
    return FTable.CreerArticleSansControle(F);
  }
  // The piece and its code.
  std::pair<std::string, Byte> Piece(Cardinal AConnexion, Cardinal AIdent, Int64 APosition, Int64 ATaille) {
    TMemoryStream Flux;
    Byte Code = 99;
    FFournisseur->FournirFichier(AConnexion, AIdent, Code, &Flux, ATaille, APosition);
    return {std::string(Flux.Octets().begin(), Flux.Octets().end()), Code};
  }

  DossierTemporaire FDossier;
  fs::path FRacine;
  TXiFichierExterne FTable;
  TRef<TFournisseurFichiersExternes> FFournisseur = Creer<TFournisseurFichiersExternes>(nullptr, &FTable);
};

// Held in memory, and read from the disk piece by piece above the cap: the same answers.
TEST_F(FournisseurFichiersExternes, PiecesFinEtCopiePartagee) {
  for (const Int64 Cap : {TFournisseurFichiersExternes::CTailleMaxFichierEnMemoire, Int64{4}}) {
    SCOPED_TRACE(Cap);
    FFournisseur->SetTailleMaxEnMemoire(Cap);
    Fichier(5, "abcdefghij");
    struct TCas {
      Int64 Position, Taille;
      std::string Attendu;
      Byte Code;
      size_t EnCache;  // after the piece, connection 1 alone
    };
    const std::vector<TCas> Cas = {
        {0, 4, "abcd", 0, 1},      // a piece
        {4, 0, "", 0, 1},          // size 0 before the end: not ended
        {-1, 4, "", 5, 0},         // a negative position: refused, dropped
        {0, 4, "abcd", 0, 1},      // loaded again
        {11, 1, "", 5, 0},         // past the end: refused
        {6, 100, "ghij", 0, 0},    // across the end: the rest, the download ended
        {10, 0, "", 0, 0},         // size 0 at the end: ended
    };
    for (const TCas& C : Cas) {
      SCOPED_TRACE(C.Position);
      EXPECT_EQ(Piece(1, 5, C.Position, C.Taille), std::make_pair(C.Attendu, C.Code));
      EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), C.EnCache);
    }

    // Two connections share the copy: it stays until both have their last piece.
    Piece(1, 5, 0, 2);
    Piece(2, 5, 0, 2);
    Piece(1, 5, 2, 100);
    EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), 1u);
    Piece(2, 5, 2, 100);
    EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), 0u);
    // Or until both connections end.
    Piece(1, 5, 0, 2);
    Piece(2, 5, 0, 2);
    FFournisseur->FinConnexion(1);
    EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), 1u);
    FFournisseur->FinConnexion(2);
    EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), 0u);
  }
}

// Above the cap, a file whose content is not its record's (same size) is refused, nothing kept.
TEST_F(FournisseurFichiersExternes, UnGrosFichierDifferentDeSonEnregistrementEstRefuse) {
  FFournisseur->SetTailleMaxEnMemoire(4);
  Fichier(9, "0123456789");
  std::ofstream(FRacine / "f9", std::ios::binary) << "9876543210";
  EXPECT_EQ(Piece(1, 9, 0, 4), std::make_pair(std::string(), Byte{CRFEX_FichierDesynchroniseBase}));
  EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), 0u);
  fs::remove(FRacine / "f9");
  EXPECT_EQ(Piece(1, 9, 0, 4).second, 2);
}

TEST_F(FournisseurFichiersExternes, CodesEtEnregistrementChange) {
  EXPECT_EQ(Piece(1, 42, 0, 4), std::make_pair(std::string(), Byte{6}));
  Fichier(7, "xyz");
  fs::remove(FRacine / "f7");
  EXPECT_EQ(Piece(1, 7, 0, 4).second, 2);
  EXPECT_EQ(FFournisseur->NombreFichiersEnCache(), 0u);

  Fichier(8, "avant");
  EXPECT_EQ(Piece(1, 8, 0, 2).first, "av");
  Fichier(8, "APRES!");
  EXPECT_EQ(Piece(1, 8, 2, 10).first, "RES!");
}

}  // namespace
}  // namespace qv
