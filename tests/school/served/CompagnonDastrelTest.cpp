// The teacher-edition companion of the client/server base: a copy of a teacher-edition base gets
// it and, with the stored data, the block "DASTREL" in its parameters; a copy of any other base
// gets none; the deleted articles read from a teacher-edition file end in the teacher-edition
// parameters once the base is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresDastrel.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "store/NetXiDor.h"

namespace qv {
namespace test {
namespace {

class TNetBaseCSDastrelEssai : public TNetBaseClientServeurVLT {
 public:
  explicit TNetBaseCSDastrelEssai(TBaseXi* ABase)
      : TNetBaseClientServeurVLT(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase) {
    SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // The test files are written by the test formatter, which the product's rules leave undecided.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseClientServeurVLT::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// Countries stored as they are held, so that a deleted country has a detached copy table.
TNetXi* InstancierPaysCompagnon(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<TypePays>>, TXiPays::Classe(), {},
                                               u"SMSENVOYE");
}

class CompagnonDastrel : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    RecenserInstanciateurNet(u"SMSENVOYE", &InstancierPaysCompagnon);
  }
  // A base of the school base AXi copied from a base that offers INetBaseDastrel or not, its
  // stored data registered at the program's version.
  static std::unique_ptr<TNetBaseCSDastrelEssai> Copie(TBaseXiVlt& AXi, TNetBase& ASource) {
    std::unique_ptr<TNetBaseCSDastrelEssai> Net(Construire<TNetBaseCSDastrelEssai>(&AXi));
    Net->CopierOrigine(&ASource);
    Net->SetVersion(Net->GetVersionProgramme(), true);
    return Net;
  }
  static TNetParametresBase* BlocDuDictionnaire(TNetBaseDor& ANet) {
    return ANet.GetDonneeParametres()->GetDictionnaire().GetParametre(cNomBlocDastrel);
  }
  static bool ParametresEcritsNommentDastrel(TNetBase& ANet) {
    auto Formatter = FormatterMemoire();
    ANet.GetFichierParametres()->EcrireParametres(Formatter.get());
    const TBytes Octets = OctetsFormatter(*Formatter);
    const std::string Nom = "DASTREL";
    return std::search(Octets.begin(), Octets.end(), Nom.begin(), Nom.end()) != Octets.end();
  }

  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
};

TEST_F(CompagnonDastrel, UneCopieDUneBaseEditionProfesseurSeuleALeCompagnonEtSonBloc) {
  for (const bool Dastrel : {true, false}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Source;
    Source.Net().FDastrel = Dastrel;
    const std::unique_ptr<TNetBaseCSDastrelEssai> Net = Copie(*FXi, Source.Net());
    const TRef<INetBaseDastrel> Interface = Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(Net.get()));
    EXPECT_EQ(Interface != nullptr, Dastrel);
    EXPECT_EQ(Net->GetDastrel() != nullptr, Dastrel);
    EXPECT_EQ(ParametresEcritsNommentDastrel(*Net), Dastrel);
    if (!Dastrel) continue;

    // The companion answers for the base and keeps the block of the base's datum, also after the
    // stored data are registered again.
    ASSERT_NE(Interface->GetParametresDastrel(), nullptr);
    EXPECT_EQ(Interface->GetParametresDastrel(), BlocDuDictionnaire(*Net));
    Net->SetVersion(CreerVersion({20, 0, 0, 3}), true);
    EXPECT_EQ(Interface->GetParametresDastrel(), BlocDuDictionnaire(*Net));
    EXPECT_NE(dynamic_cast<TNetParametresDastrel*>(Interface->GetParametresDastrel()), nullptr);

    // A copy of that base is a teacher-edition base in turn.
    const std::unique_ptr<TBaseXiVlt> Xi2 = TBaseXi::Creer<TBaseXiVlt>(0);
    const std::unique_ptr<TNetBaseCSDastrelEssai> Net2 = Copie(*Xi2, *Net);
    ASSERT_NE(Net2->GetDastrel(), nullptr);
    EXPECT_EQ(Net2->GetDastrel()->GetParametresDastrel(), BlocDuDictionnaire(*Net2));

    // Unloading drops the companion.
    Net->Decharger();
    EXPECT_EQ(Supports<INetBaseDastrel>(static_cast<IInfosNetBase*>(Net.get())), nullptr);
  }
}

TEST_F(CompagnonDastrel, LesArticlesSupprimesLusSontDansLesParametresEditionProfesseurApresChargement) {
  TBaseDorEssai Source;
  Source.Net().FDastrel = true;
  const String Nom = FDossier.Fichier("prof.vlt");
  String NomDonnee;
  {
    FXi->ApresVidage();
    const std::unique_ptr<TNetBaseCSDastrelEssai> Net = Copie(*FXi, Source.Net());
    TRef<IErreur> Erreur;
    Net->Creer(Nom, {}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    TXiPays* Pays = FXi->Table<TXiPays>();
    TypePays Enregistrement{};
    Enregistrement.Ident = 7;
    Enregistrement.Code = u"MA";
    Enregistrement.Nom = u"Martin";
    const Cardinal Numero = Pays->CreerEnMemoire(&Enregistrement);
    ASSERT_NE(Numero, 0u);
    FXi->Parametres<TParametresDastrel>()->GetArticlesSupprimes()->AjouterArticleSupprime(*Pays, Numero);
    NomDonnee = TArticlesSupprimes::NomDonnee(*Pays);
    Net->Ecrire(nullptr, nullptr, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    Net->Fermer(false, 0, nullptr, 0);
  }

  const std::unique_ptr<TBaseXiVlt> Xi = TBaseXi::Creer<TBaseXiVlt>(0);
  Xi->ApresVidage();
  const std::unique_ptr<TNetBaseCSDastrelEssai> Lue(Construire<TNetBaseCSDastrelEssai>(Xi.get()));
  Lue->CopierOrigine(&Source.Net());
  TRef<IErreur> Erreur;
  Lue->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  ASSERT_TRUE(Lue->EstChargee());
  TXiClientServeur_* Copie = Xi->Parametres<TParametresDastrel>()->GetArticlesSupprimes()->GetArticles(NomDonnee);
  ASSERT_NE(Copie, nullptr);
  ASSERT_EQ(Copie->NombreArticles(), 1);
  const auto* Pays = static_cast<const TypePays*>(Copie->ContenuArticle(Copie->GetArticle(Copie->ListeNumeros()[0], gaNil)));
  EXPECT_EQ(Pays->Ident, 7u);
  EXPECT_EQ(Pays->Nom, u"Martin");
  Lue->Fermer(false, 0, nullptr, 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
