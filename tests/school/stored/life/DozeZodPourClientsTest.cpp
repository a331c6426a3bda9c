// A DozeZod account's modification command: the base file's form keeps the password's 28
// ciphered bytes, the form the network carries to the clients has them zeroed, the rest of the
// account alike; the command itself is left as the file needs it.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include <algorithm>

#include "common/TableCP_DozeZod.h"
#include "core/serial/FSModeRequete.h"
#include "store/CommandeModificationArticle.h"

namespace qv {
namespace test {
namespace {

using DozeZodPourClients = StoreTest;

bool Contient(const TBytes& AOctets, const Byte* AMotif, size_t ATaille) {
  return std::search(AOctets.begin(), AOctets.end(), AMotif, AMotif + ATaille) != AOctets.end();
}

TEST_F(DozeZodPourClients, LeMotDePasseNArriveAuxClientsQueMisAZero) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  TypeDozeZod D{};
  D.Ident = 5;
  D.Email = u"parent@exemple.fr";
  D.MotDePasse.SetValeur(u"secret");
  D.Guid = u"GUID-5";
  const Cardinal N = Base.Xi().Table<TXiDozeZod>()->CreerArticleSansControle(D);
  ASSERT_NE(N, 0u);
  const auto& Chiffre = D.MotDePasse.FValeurCryptee;
  const std::array<Byte, 28> Zeros{};
  const std::string Email = "parent@exemple.fr";
  const auto ContientEmail = [&](const TBytes& O) {
    return Contient(O, reinterpret_cast<const Byte*>(Email.data()), Email.size());
  };

  TCommandeModificationPossedee Commande(
      Construire<TCommandeModificationArticle>(false, &StockeeDe(Base, u"DOZEZOD"), cGenreModification, N));
  const auto Ecrire = [&](const TCustomFormatSerialisation* AFormat, bool AFichier) {
    auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
    if (AFichier)
      Commande->EcrireFichierCommandes(Ecrivain.get(), AFormat);
    else
      Ecrivain->EcrireObjet(static_cast<ICommandeModification*>(Commande.get()), AFormat);
    return static_cast<TMemoryStream*>(Ecrivain->GetFlux())->Octets();
  };
  const TBytes Fichier = Ecrire(&TFSFichierCommandes::Instance(), true);
  const TBytes Reseau = Ecrire(&TFSModeRequete::Instance(), false);
  EXPECT_TRUE(Contient(Fichier, Chiffre.data(), Chiffre.size()));
  EXPECT_FALSE(Contient(Reseau, Chiffre.data(), Chiffre.size()));
  EXPECT_TRUE(Contient(Reseau, Zeros.data(), Zeros.size()));
  EXPECT_TRUE(ContientEmail(Fichier) && ContientEmail(Reseau));
  // The file's form written again after the network's: the same bytes.
  EXPECT_EQ(Ecrire(&TFSFichierCommandes::Instance(), true), Fichier);
  EXPECT_EQ(Base.Xi().Table<TXiDozeZod>()->Lire(N).MotDePasse, D.MotDePasse);
}

}  // namespace
}  // namespace test
}  // namespace qv
