// The wire safety net of the served base's services: what every service the served base offers
// tells a client about its methods, written as text and compared with the reference
// tests/program/DescriptionsServicesOfferts.txt (named by QV_DESCRIPTIONS_SERVICES in the
// test's environment). For each client kind (each bit of a proxy's
// mask), the services that RecupererProxies hands it, in the order it hands them; then each of
// those services once: its GUID, its mask, the length and hash of its proxy's complete form (the
// bytes a client reads), and each method at its wire position: its name, stack size, function
// flag, special authorisations, the hash of its parameters' complete form, and each parameter,
// field and array element: full name, offset, modes, serialiser class, the stored table of an
// article or an article's number, the record size of a whole article.
//
// Any change of a description fails the test, naming the first line that differs. A change
// meant to alter what clients receive rewrites the reference, and the diff shows what moved:
//
//   QV_DESCRIPTIONS_SERVICES=$PWD/tests/program/DescriptionsServicesOfferts.txt QV_REECRIRE_DESCRIPTIONS=1 build-asan/tests/program_bases_tests --gtest_filter='DescriptionsServicesOfferts.*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/serial/BinaryFormatter.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceGestionProxies.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using DescriptionsServicesOfferts = essai::EcoleServieTest;

// The complete form of a serialisable object, as the binary formatter writes it on the wire.
TBytes FormeComplete(IFSComplet* AObjet) {
  const auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  AObjet->Serialiser(Ecrivain.get(), nullptr);
  return static_cast<TMemoryStream*>(Ecrivain->GetFlux())->Octets();
}

// The FNV-1a hash of the bytes, in hexadecimal.
std::string Empreinte(const TBytes& AOctets) {
  uint32_t H = 2166136261u;
  for (Byte O : AOctets) H = (H ^ O) * 16777619u;
  char Texte[16];
  std::snprintf(Texte, sizeof Texte, "%08X", static_cast<unsigned>(H));
  return Texte;
}

std::string Nom(const String& A) { return StringVersUtf8(A); }

// One description: full name, offset, modes, its serialiser's class, and what an article carries.
void EcrireParametre(std::ostream& AFlux, TInfoParametreServiceInvocable& P) {
  AFlux << "    " << Nom(P.FNomComplet) << " @" << P.FDecalage << " modes " << int(P.FModes);
  auto* Serialisateur = dynamic_cast<TSerialisateurParametre*>(P.Serialisateur());
  AFlux << ' ' << (Serialisateur ? Nom(Serialisateur->ClasseObjet().NomClasse()) : std::string("NIL"));
  std::vector<TXiClientServeur_*> Tables;
  if (auto* S = dynamic_cast<TSerialisateurNumeroArticle*>(P.Serialisateur())) Tables = {S->Table()};
  if (auto* S = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(P.Serialisateur())) Tables = S->Tables();
  if (auto* S = dynamic_cast<TSerialisateurArticle*>(P.Serialisateur())) {
    Tables = {S->Table()};
    // Its own form starts with the record size described to clients.
    const TBytes Forme = FormeComplete(S);
    LongInt Taille = -1;
    if (Forme.size() >= 4) std::copy_n(Forme.begin(), 4, reinterpret_cast<Byte*>(&Taille));
    AFlux << " taille " << Taille;
  }
  for (TXiClientServeur_* Table : Tables) AFlux << " table \"" << (Table ? Nom(NomDonneeTable(Table)) : "") << '"';
  AFlux << '\n';
}

void EcrireService(std::ostream& AFlux, IProxyServiceInvocable& AProxy) {
  auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(&AProxy);
  auto* Complet = dynamic_cast<IFSComplet*>(&AProxy);
  const TBytes Forme = Complet ? FormeComplete(Complet) : TBytes{};
  AFlux << "service " << (Proxy ? Nom(Proxy->NomService()) : "?") << ' ' << Nom(AProxy.GetGuidService().VersChaine())
        << " masque " << AProxy.GetMasqueTypeClient() << " forme " << Forme.size() << ' ' << Empreinte(Forme) << '\n';
  if (!Proxy) return;
  for (Integer Position = cPremiereMethodeService; Position < Proxy->NombreMethodes(); ++Position) {
    TDescriptionMethode& M = *Proxy->Methode(Position);
    AFlux << "  " << Position << ' ' << Nom(M.FNom) << " pile " << M.FTaillePile << (M.FEstFonction ? " fonction" : "")
          << " autorisations " << M.FAutorisationsSpeciales << " parametres " << Empreinte(FormeComplete(M.FParametres.get()))
          << '\n';
    TInfosParametresParNomComplet Dictionnaire;
    M.FParametres->EnregistrerParametres(Dictionnaire);
    for (TInfoParametreServiceInvocable* P : Dictionnaire.Parametres()) EcrireParametre(AFlux, *P);
  }
}

// The text described above, from the served base's proxy-management service.
std::string Descriptions(TListeProxiesServicesInvocables& AListe) {
  const TRef<IServiceGestionProxies> Gestion = Supports<IServiceGestionProxies>(AListe.GetService(IServiceGestionProxies::IID));
  std::set<int> Genres;
  for (const auto& P : AListe.TableauProxies(-1))
    for (int Bit = 0; Bit < 32; ++Bit)
      if (static_cast<Cardinal>(P->GetMasqueTypeClient()) & (Cardinal(1) << Bit)) Genres.insert(Bit);
  std::ostringstream Flux;
  std::map<TGUID, TRef<IProxyServiceInvocable>> Offerts;
  for (int Bit : Genres) {
    TypeTableauProxies Proxies;
    TRef<IGestionDonneesAnnexes> Annexes;
    Gestion->RecupererProxies(Cardinal(1) << Bit, Proxies, Annexes);
    Flux << "client " << (Cardinal(1) << Bit) << ": " << Proxies.size() << " services\n";
    for (const auto& P : Proxies) {
      auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(P.get());
      Flux << "  " << (Proxy ? Nom(Proxy->NomService()) : Nom(P->GetGuidService().VersChaine())) << '\n';
      Offerts.emplace(P->GetGuidService(), P);
    }
  }
  for (const auto& [Guid, P] : Offerts) EcrireService(Flux, *P);
  return Flux.str();
}

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> R;
  std::istringstream Flux(ATexte);
  for (std::string L; std::getline(Flux, L);) R.push_back(L);
  return R;
}

TEST_F(DescriptionsServicesOfferts, ChaqueDescriptionEstCelleDeLaReference) {
  const std::string Texte = Descriptions(*FEnv->FBase->GetListeProxies());
  const char* Reference = std::getenv("QV_DESCRIPTIONS_SERVICES");
  ASSERT_TRUE(Reference) << "QV_DESCRIPTIONS_SERVICES names no reference";
  const std::string Fichier = Reference;
  if (const char* Reecrire = std::getenv("QV_REECRIRE_DESCRIPTIONS"); Reecrire && std::string(Reecrire) == "1") {
    std::ofstream(Fichier, std::ios::binary) << Texte;
    GTEST_SKIP() << "reference rewritten: " << Fichier;
  }
  std::ifstream Flux(Fichier, std::ios::binary);
  ASSERT_TRUE(Flux) << Fichier;
  const std::vector<std::string> Attendu = Lignes({std::istreambuf_iterator<char>(Flux), {}});
  const std::vector<std::string> Obtenu = Lignes(Texte);
  // Something is offered and described.
  ASSERT_GT(Obtenu.size(), 1000u);
  for (size_t I = 0; I < std::min(Attendu.size(), Obtenu.size()); ++I)
    ASSERT_EQ(Obtenu[I], Attendu[I]) << "line " << I + 1 << " of " << Fichier;
  EXPECT_EQ(Obtenu.size(), Attendu.size()) << Fichier;
}

}  // namespace
}  // namespace qv
