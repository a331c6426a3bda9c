// The orientation comments of this product's bases below 20: the layout picked by version with its
// record's size, the comment read from each layout with its student a required reference, and,
// below 11, a comment that a teacher edition marks deleted keeping no text there only.
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTablesAnciennesDor.h"

namespace qv {
namespace test {
namespace {

class CommentairesOrientationAnciens : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // The comment one record gives, and the errors of its reading.
  static TypeCommentaireOrientationVltAvantDorvan Lire(TBaseDorEssai& ABase, const TBytes& AOctets, String& AErreurs) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, u"COMMENTAIREORIENTATIONVLTAVANTDORVAN"), AOctets, 1, Erreur);
    AErreurs = MessagesDe(Erreur);
    auto* Table = ABase.Xi().ChercherTable<TXiCommentaireOrientationVltAvantDorvan>();
    EXPECT_TRUE(Table && Table->NombreArticles() == 1);
    return Table && Table->NombreArticles() == 1 ? Table->Lire(Table->ListeNumeros().front())
                                                 : TypeCommentaireOrientationVltAvantDorvan{};
  }
};

TEST_F(CommentairesOrientationAnciens, LeLayoutSuitLaVersionEtSaTaille) {
  VerifierLayouts({
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", PQV_VELTRAC, {10, 9}, u"TNetCommentaireOrientationVLTAvant11_0_0", 268},
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", PQV_VELTRAC, {11}, u"TNetCommentaireOrientationVltAvantDorvan", 520},
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", PQV_VELTRAC, {19, 9}, u"TNetCommentaireOrientationVltAvantDorvan", 520},
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", PQV_VELTRAC, {20}, u""},
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", PQV_KRT, {15}, u""},
  });
}

// Each layout: the text and the student; a student of ident 0 or unknown is an error of the
// record, whose comment is still kept.
TEST_F(CommentairesOrientationAnciens, UnCommentaireGardeSonTexteEtSonEleveObligatoire) {
  struct TCas {
    std::initializer_list<Byte> Version;
    Cardinal IdentEleve;
    const char16_t* Erreur;  // nil: none
  };
  const TCas Cas[] = {
      {{10, 5}, 40, nullptr}, {{10, 5}, 0, u"Eleve : aucun article d'ident 0"}, {{10, 5}, 77, u"Eleve : aucun article d'ident 77"},
      {{11, 5}, 40, nullptr}, {{11, 5}, 0, u"Eleve : aucun article d'ident 0"},
  };
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    SCOPED_TRACE(testing::Message() << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.IdentEleve);
    const Cardinal Eleve = EleveStockeEssai(Base.Xi());
    TOctetsBloc O;
    if (C.Version.begin()[0] < 11) {
      ChaineCourteAnsi<255>(O.C(6).B(false), u"Seconde générale").Octet(0).Octet(0).Octet(0).C(C.IdentEleve);
    } else {
      ChaineCourte<255>(O.C(CanariArticle).C(6), u"Seconde générale").C(C.IdentEleve);
    }
    String Erreurs;
    const TypeCommentaireOrientationVltAvantDorvan Lu = Lire(Base, O.Octets(), Erreurs);
    EXPECT_EQ(Lu.Ident, 6u);
    EXPECT_EQ(Lu.Libelle, u"Seconde générale");
    EXPECT_EQ(Lu.NumeroEleve, C.Erreur ? 0u : Eleve);
    if (C.Erreur)
      EXPECT_NE(Erreurs.find(C.Erreur), String::npos) << StringVersUtf8(Erreurs);
    else
      EXPECT_EQ(Erreurs, u"");
  }
}

TEST_F(CommentairesOrientationAnciens, UnCommentaireSupprimeParLEditionProfesseurNeGardePasSonTexte) {
  for (const bool Dastrel : {false, true}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    EleveStockeEssai(Base.Xi());
    TOctetsBloc O;
    ChaineCourteAnsi<255>(O.C(6).B(true), u"Redoublement").Octet(0).Octet(0).Octet(0).C(40);
    String Erreurs;
    EXPECT_EQ(Lire(Base, O.Octets(), Erreurs).Libelle, Dastrel ? u"" : u"Redoublement");
    EXPECT_EQ(Erreurs, u"");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
