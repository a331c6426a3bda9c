// What the served school base's services tell a client about their methods, through the
// proxy-management service: each parameter's offset in the call frame of the original 32-bit
// build, the stored table that every article parameter names, the record size of every
// whole-article parameter, and the special authorisations a method carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "core/base/Unicode.h"
#include "core/serial/BinaryFormatter.h"
#include "core/serial/SerialisateurParametreRaw.h"
#include "core/serial/SerialisateurParametreRecord.h"
#include "core/serial/SerialisateurParametreTableauOuvert.h"
#include "core/serial/SerialisateurParametreTableauTailleFixe.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceGestionProxies.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "school/stored/people/InitialisationSchoolStore.h"

namespace qv {
namespace test {
namespace {

class DescriptionServices : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    FBase.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    FListe = std::make_unique<TProxiesServicesLocauxVlt>(&FBase.Net(), &FBase.Xi());
    Creer<TServiceGestionProxies>(FListe.get())->Recenser<IServiceGestionProxies>(cMasqueServiceServeurSeul);
  }
  void TearDown() override { FListe.reset(); }

  // The proxies offered to a client of AGenres (by default kind 8), as it receives them.
  std::vector<TProxyAutoServiceInvocable*> Offerts(Cardinal AGenres = 8) {
    TRef<IGestionDonneesAnnexes> Gestion;
    Supports<IServiceGestionProxies>(FListe->GetService(IServiceGestionProxies::IID))
        ->RecupererProxies(AGenres, FProxies, Gestion);
    std::vector<TProxyAutoServiceInvocable*> R;
    for (const auto& P : FProxies)
      if (auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(P.get())) R.push_back(Proxy);
    return R;
  }
  TProxyAutoServiceInvocable* Offert(const TGUID& AService) {
    for (TProxyAutoServiceInvocable* P : Offerts())
      if (P->GetGuidService() == AService) return P;
    ADD_FAILURE() << "service non offert";
    return nullptr;
  }

  TBaseDorEssai FBase;
  std::unique_ptr<TProxiesServicesLocauxVlt> FListe;
  TypeTableauProxies FProxies;
};

// Every description of a method's parameters, fields and array elements included.
std::vector<TInfoParametreServiceInvocable*> Descriptions(const TDescriptionMethode& AMethode) {
  TInfosParametresParNomComplet Dictionnaire;
  AMethode.FParametres->EnregistrerParametres(Dictionnaire);
  return Dictionnaire.Parametres();
}

TEST_F(DescriptionServices, LesPositionsSontCellesDuCadreDAppel) {
  // By hand: Self at 8 (at 12 behind a result that does not come back in a register, itself at
  // 8); then each parameter at the frame size + 8: 4 bytes for a string, a number, a Boolean, an
  // enumeration, a dynamic array and anything passed by address (out, var, a const record), 8
  // for a date.
  struct TCas {
    TGUID Service;
    const char16_t* Methode;
    Word Pile;
    std::vector<Integer> Decalages;
  };
  const TCas Cas[] = {
      {IServiceEleve::IID, u"Creer", 24, {12, 16, 20, 28}},
      {IServiceEleve::IID, u"CreerSurModeleAvecCoordonnees", 16, {12, 16, 20}},
      {IServiceEleve::IID, u"ModifierSurModele", 20, {12, 16, 20, 24}},
      {IServiceEleve::IID, u"ModifierAppelTableau", 20, {8, 16, 20, 24}},
      {IServiceCoordonnees::IID, u"CreerSurModele", 12, {12, 16}},
      {IServiceAuthentifiant::IID, u"ModifierDateModifMDP", 16, {12, 16}},
  };
  for (const TCas& C : Cas) {
    TProxyAutoServiceInvocable* Proxy = Offert(C.Service);
    ASSERT_TRUE(Proxy);
    const TDescriptionMethode* M = Proxy->ChercherMethode(C.Methode);
    ASSERT_TRUE(M) << StringVersUtf8(C.Methode);
    EXPECT_EQ(M->FTaillePile, C.Pile) << StringVersUtf8(C.Methode);
    std::vector<Integer> Decalages;
    for (Integer I = 0; I < M->FParametres->NombreParametres(); ++I)
      Decalages.push_back(M->FParametres->Parametres(I)->FDecalage);
    EXPECT_EQ(Decalages, C.Decalages) << StringVersUtf8(Proxy->NomService() + u"." + C.Methode);
  }

  // Every method offered to any client kind: Self, then each parameter one after the other from
  // the offset 8 (12 behind a result passed by address), each taking its slot; the frame is
  // their sum. The slot, by the rule above: 4 for what the frame holds by address or as a
  // reference (a string, an interface, an object, a dynamic array), 8 for an open array (its
  // address and its highest index), otherwise the value's own bytes rounded up to 4 (a number, a
  // Boolean, an enumeration, a set, a date, a record or a fixed array passed by value).
  const auto Case = [](const TInfoParametreServiceInvocable& P) -> Integer {
    if (P.FModes & MP_Adresse) return 4;
    ISerialisateurParametre* S = P.Serialisateur();
    if (dynamic_cast<TSerialisateurParametreTableauOuvert*>(S)) return 8;
    if (dynamic_cast<TSerialisateurParametreRaw*>(S) || dynamic_cast<TSerialisateurParametreRecord*>(S) ||
        dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(S))
      return std::max<Integer>(4, (S->Taille() + 3) / 4 * 4);
    return 4;
  };
  Integer Methodes = 0;
  for (TProxyAutoServiceInvocable* Proxy : Offerts(0x7FFFFFFF))
    for (Integer Position = cPremiereMethodeService; Position < Proxy->NombreMethodes(); ++Position) {
      const TDescriptionMethode& M = *Proxy->Methode(Position);
      const String Nom = Proxy->NomService() + u"." + M.FNom;
      Integer Cadre = 4;  // Self
      for (Integer I = 0; I < M.FParametres->NombreParametres(); ++I) {
        const TInfoParametreServiceInvocable& P = *M.FParametres->Parametres(I);
        if (I == 0 && (M.FEstFonction || P.FNom == u"Result")) {
          // A result in a register is at 0 and takes no slot; by address it comes before Self.
          if (P.FDecalage == 0) continue;
          EXPECT_EQ(P.FDecalage, 8) << StringVersUtf8(Nom);
          Cadre += 4;
          continue;
        }
        EXPECT_EQ(P.FDecalage, Cadre + 8) << StringVersUtf8(Nom + u" " + P.FNom);
        Cadre += Case(P);
      }
      EXPECT_EQ(M.FTaillePile, Cadre) << StringVersUtf8(Nom);
      ++Methodes;
    }
  EXPECT_GT(Methodes, 200);
}

TEST_F(DescriptionServices, ChaqueParametreArticleNommeUneTableStockee) {
  const std::vector<TypeDonneeDor>& Donnees = ListeDonneesDor();
  const auto EstDonnee = [&](const String& ANom) {
    return std::any_of(Donnees.begin(), Donnees.end(), [&](const TypeDonneeDor& D) { return ANom == D.Nom; });
  };
  Integer Articles = 0, SansLayout = 0;
  for (TProxyAutoServiceInvocable* Proxy : Offerts())
    for (Integer Position = cPremiereMethodeService; Position < Proxy->NombreMethodes(); ++Position) {
      const TDescriptionMethode& M = *Proxy->Methode(Position);
      for (TInfoParametreServiceInvocable* P : Descriptions(M)) {
        std::vector<TXiClientServeur_*> Tables;
        if (auto* S = dynamic_cast<TSerialisateurNumeroArticle*>(P->Serialisateur())) Tables = {S->Table()};
        if (auto* S = dynamic_cast<TSerialisateurArticle*>(P->Serialisateur())) Tables = {S->Table()};
        if (auto* S = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(P->Serialisateur())) Tables = S->Tables();
        for (TXiClientServeur_* Table : Tables) {
          if (!Table) continue;  // a genre without table is described by an empty name
          const String Nom = NomDonneeTable(Table);
          EXPECT_TRUE(EstDonnee(Nom)) << StringVersUtf8(Proxy->NomService() + u"." + M.FNom + u" " + P->FNomComplet +
                                                        u": \"" + Nom + u"\"");
          ++Articles;
          SansLayout += !Table->GetPersistance();
        }
      }
    }
  EXPECT_GT(Articles, 300);
  // Every table an article parameter names has its stored layout in a base of the program's
  // version: no service reaches a table that a restart would lose.
  EXPECT_EQ(SansLayout, 0);
}

// A second list, over another base, gets the checked declarations of the first without checking
// them again: every article parameter, article number, number by genre or whole article, the same
// serialiser on the same stored tables, of its own base.
TEST_F(DescriptionServices, UneSecondeListeDeclareLesMemesArticlesSurSaBase) {
  // Per service, method and parameter: the serialiser's class and the stored table's name; and
  // the tables named.
  using TDeclarations = std::vector<std::pair<String, String>>;
  const auto Declarations = [](TListeProxiesServicesInvocables& AListe, std::vector<TXiClientServeur_*>& ATables) {
    TDeclarations R;
    for (const auto& P : AListe.TableauProxies(-1)) {
      auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(P.get());
      if (!Proxy) continue;
      for (Integer Position = cPremiereMethodeService; Position < Proxy->NombreMethodes(); ++Position) {
        const TDescriptionMethode& M = *Proxy->Methode(Position);
        for (TInfoParametreServiceInvocable* Parametre : Descriptions(M)) {
          TXiClientServeur_* Table = nullptr;
          String Genre;
          if (auto* S = dynamic_cast<TSerialisateurNumeroArticle*>(Parametre->Serialisateur()))
            Table = S->Table(), Genre = u"numéro ";
          if (auto* S = dynamic_cast<TSerialisateurArticle*>(Parametre->Serialisateur()))
            Table = S->Table(), Genre = u"article ";
          if (auto* S = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(Parametre->Serialisateur())) {
            // The genre parameter is the one of the proxy's own descriptions.
            EXPECT_EQ(S->ParametreGenre(), M.FParametres->ChercherParametre(S->NomCompletParametreGenre()));
            String Noms = u"par genre " + S->NomCompletParametreGenre();
            for (TXiClientServeur_* T : S->Tables()) {
              Noms += u" " + NomDonneeTable(T);
              if (T) ATables.push_back(T);
            }
            R.emplace_back(Proxy->NomService() + u"." + M.FNom + u" " + Parametre->FNomComplet, Noms);
          }
          if (!Table) continue;
          ATables.push_back(Table);
          R.emplace_back(Proxy->NomService() + u"." + M.FNom + u" " + Parametre->FNomComplet,
                         Genre + NomDonneeTable(Table));
        }
      }
    }
    return R;
  };
  TBaseDorEssai Autre;
  Autre.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  const auto Seconde = std::make_unique<TProxiesServicesLocauxVlt>(&Autre.Net(), &Autre.Xi());
  std::vector<TXiClientServeur_*> TablesPremiere, TablesSeconde;
  const TDeclarations Premiere = Declarations(*FListe, TablesPremiere);
  EXPECT_GT(Premiere.size(), 300u);
  // Whole articles among them, which the second list also gets without the checks.
  EXPECT_GT(std::count_if(Premiere.begin(), Premiere.end(),
                          [](const auto& D) { return D.second.starts_with(u"article "); }),
            20);
  EXPECT_GT(std::count_if(Premiere.begin(), Premiere.end(),
                          [](const auto& D) { return D.second.starts_with(u"par genre "); }),
            20);
  EXPECT_EQ(Declarations(*Seconde, TablesSeconde), Premiere);
  for (TXiClientServeur_* Table : TablesSeconde)
    EXPECT_EQ(std::count(TablesPremiere.begin(), TablesPremiere.end(), Table), 0)
        << StringVersUtf8(NomDonneeTable(Table));
}

TEST_F(DescriptionServices, LaTailleAnnonceeDUnArticleEstCelleDeSonEnregistrement) {
  // The records' sizes in the original 32-bit build, from their fields (strings and references 4
  // bytes, dates 8 and aligned on 8): the student 336, an address 72, a login record 112.
  struct TCas {
    TGUID Service;
    const char16_t* Methode;
    const char16_t* Parametre;
    LongInt Taille;
  };
  const TCas Cas[] = {
      {IServiceEleve::IID, u"CreerSurModeleAvecCoordonnees", u"AEleve", 336},
      {IServiceEleve::IID, u"CreerSurModeleAvecCoordonnees", u"ACoordonnees", 72},
      {IServiceCoordonnees::IID, u"CreerSurModele", u"ACoordonnees", 72},
      {IServiceAuthentifiant::IID, u"Creer", u"AAuthentifiant", 112},
  };
  for (const TCas& C : Cas) {
    TProxyAutoServiceInvocable* Proxy = Offert(C.Service);
    ASSERT_TRUE(Proxy);
    TInfoParametreServiceInvocable* P = Proxy->ChercherMethode(C.Methode)->FParametres->ChercherParametre(C.Parametre);
    ASSERT_TRUE(P);
    auto* Article = dynamic_cast<TSerialisateurArticle*>(P->Serialisateur());
    ASSERT_TRUE(Article) << StringVersUtf8(C.Parametre);
    // Its own form: the size, then the stored table's name.
    const auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
    Article->Serialiser(Ecrivain.get(), nullptr);
    const TBytes Forme = static_cast<TMemoryStream*>(Ecrivain->GetFlux())->Octets();
    ASSERT_GE(Forme.size(), 4u);
    LongInt Taille = 0;
    std::copy_n(Forme.begin(), 4, reinterpret_cast<Byte*>(&Taille));
    EXPECT_EQ(Taille, C.Taille) << StringVersUtf8(C.Parametre);
    // A value still takes this build's record in memory.
    EXPECT_EQ(Article->TailleMemoire(), static_cast<Integer>(Article->Table()->Descripteur().FTaille));
  }
}

// A teacher's client loads a document's file while another client holds the server in exclusive
// mode (4) as while it holds it (8).
TEST_F(DescriptionServices, LeFichierDUnDocumentSeRecupereEnModeExclusif) {
  TProxyAutoServiceInvocable* Proxy = Offert(IServiceDocumentJointServeur::IID);
  ASSERT_TRUE(Proxy);
  const TDescriptionMethode* M = Proxy->ChercherMethode(u"RecupererSurLeClient");
  ASSERT_TRUE(M);
  EXPECT_EQ(M->FAutorisationsSpeciales, 12);
}

}  // namespace
}  // namespace test
}  // namespace qv
