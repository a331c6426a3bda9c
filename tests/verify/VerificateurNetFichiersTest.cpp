// The check of a stored base's files: an open file of a known format passes; an unopened file, an
// unknown format and failing data are reported under the paragraph's title; the server's trace
// does nothing while its option is off.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Unicode.h"
#include "tests/support/store/AideStore.h"
#include "verify/files/VerificateurNetFichiers.h"

namespace qv {
namespace test {
namespace {

// A list that knows no format.
class TListeSansFormat : public TListeNetFormatterClass {
 protected:
  void DeclarerFormatters() override {}
};

// The data named fail their check.
class TVerificateurDonneesFautives : public TVerificateurNetFichiers {
 public:
  using TVerificateurNetFichiers::TVerificateurNetFichiers;
  String NomClasse() const override { return u"TVerificateurDonneesFautives"; }

 protected:
  TRef<IErreur> VerifierDonnee(TNetFormatter&, TCustomNetDonnee* ADonnee) override {
    if (!ADonnee) return nullptr;
    return NouvelleErreur(u"Donnée fausse " + ADonnee->GetNom());
  }
};

class VerificateurNetFichiers : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FBase = BaseEcrite(FDossier.Fichier("ecole.vlt"));
    FTraceur.SetOnTraceChangeEvent([this](TCustomTraceur*, const String& ALigne) { FTrace += ALigne; });
  }
  String NomPrincipal() const { return FBase->Principal()->GetNomComplet(); }

  std::unique_ptr<TBaseEssai> FBase;
  TTraceurTexte FTraceur;
  String FTrace;
};

TEST_F(VerificateurNetFichiers, FichiersOuvertsEtConnusSansRapport) {
  EXPECT_TRUE(TVerificateurNetFichiers(FBase.get(), &FTraceur).VerifierFichiers(u"Titre"));
  EXPECT_EQ(FTrace, u"");
}

// One cause per case, its paragraph: the title, then one level in the run's message, "Détail :"
// and the file's message.
TEST_F(VerificateurNetFichiers, FichierFermeOuFormatInconnu) {
  struct TCas {
    const char* Nom;
    std::function<void(TBaseEssai&)> Preparer;
    std::function<String(TBaseEssai&)> Message;
  };
  const TCas Cas[] = {
      {"ferme", [](TBaseEssai& B) { B.Principal()->Fermer(); },
       [](TBaseEssai& B) { return B.Principal()->GetNomComplet() + u" : fichier non ouvert"; }},
      {"format inconnu",
       [](TBaseEssai& B) { B.SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeSansFormat>())); },
       [](TBaseEssai&) { return String(u"TVerificateurNetFichiers.Verifier : Format de fichier inconnu"); }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FBase.reset();
    FBase = BaseEcrite(FDossier.Fichier((std::string(C.Nom) + ".vlt").c_str()));
    FTrace.clear();
    C.Preparer(*FBase);
    EXPECT_FALSE(TVerificateurNetFichiers(FBase.get(), &FTraceur).VerifierFichiers(u"Titre"));
    EXPECT_EQ(FTrace, u"Titre\r\n"
                      u"  TVerificateurNetFichiers.VerifierFichiers : Erreur\r\n  \r\n  Détail :\r\n  \r\n  " +
                          C.Message(*FBase) + u"\r\n")
        << StringVersUtf8(FTrace);
  }
}

// Two failing data of one file: the file's report has the first datum's message and both as
// its children.
TEST_F(VerificateurNetFichiers, DeuxDonneesFautives) {
  TVerificateurDonneesFautives V(FBase.get(), &FTraceur);
  const TRef<IErreur> Rapport = V.Verifier(FBase->Principal());
  ASSERT_TRUE(Rapport);
  const String Premiere = FBase->Principal()->GetNetDonnee(0)->GetNom();
  EXPECT_EQ(Rapport->GetMessage(),
            u"TVerificateurDonneesFautives.Verifier : Erreur sur vérification de la donnée '" + Premiere + u"'");
  ASSERT_EQ(Rapport->GetResultats().size(), 2u);
  EXPECT_EQ(Rapport->GetResultats()[0]->GetMessage(), u"Donnée fausse " + Premiere);
  EXPECT_EQ(Rapport->GetResultats()[1]->GetMessage(), u"Donnée fausse " + FBase->Principal()->GetNetDonnee(1)->GetNom());
  EXPECT_FALSE(V.VerifierFichiers(u"Titre"));
  EXPECT_NE(FTrace.find(u"TVerificateurDonneesFautives.VerifierFichiers : Erreur"), String::npos);
}

// Its option off, the server's trace neither creates nor empties its file.
TEST_F(VerificateurNetFichiers, TraceSynchroSansOptionNeFaitRien) {
  const String Dossier = FDossier.Fichier("journal");
  std::filesystem::create_directories(StringVersUtf8(Dossier));
  TVerificateurSynchroServeur V({}, [] { return false; }, Dossier);
  V.SurAvantExecutionRequete(nullptr, {}, nullptr);
  V.SurApresExecutionRequete(nullptr, {}, nullptr);
  EXPECT_FALSE(std::filesystem::exists(StringVersUtf8(V.FichierTrace())));
}

}  // namespace
}  // namespace test
}  // namespace qv
