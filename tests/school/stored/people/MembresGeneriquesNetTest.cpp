// The members that the generic layout classes give every stored table: the serialiser of the
// stored record (field by field, alignment bytes left out, or one raw block of the record's
// size), the reading forwarder and, for a current layout only, the writing forwarder. Shown on
// a record of the shape of the company functions' older layout (aligned, 68 bytes, a short
// string) and on the school exams' current layout (the record itself: packed, four strings).
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/NetXiDor.h"
#include "store/Type_ChaineCourte.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"

namespace qv {
namespace test {
namespace {

#define QV_CHAMPS_TypeNetFonctionEntrepriseEssai(C) \
  C(Cardinal, Ident)                                \
  C(TypeChaineCourte30, Nom)
QV_ENREGISTREMENT(TypeNetFonctionEntrepriseEssai)

using TypeXiAttente = TXiFonctionEntreprise::TEnregistrement;

// An older layout: read only; the names read are kept.
class TNetFonctionEntrepriseEssai : public TNetXiDorLecture<TypeXiAttente, TypeNetFonctionEntrepriseEssai> {
 public:
  using TNetXiDorLecture::TNetXiDorLecture;
  using TNetXi::LireArticle;
  void ConvertirNetEnXi(const TypeNetFonctionEntrepriseEssai& ANet, TypeXiAttente& AXi, TRef<IErreur>&,
                        Integer) override {
    AXi.Ident = ANet.Ident;
    FNoms.push_back(ANet.Nom.EnChaine());
  }
  std::vector<String> FNoms;
};

// The exams' current layout: the record itself (21 bytes packed, four strings); the calls to
// the writing conversion are kept.
class TNetExamenScolaireEssai : public TNetXiDorType<TypeExamenScolaire> {
 public:
  using TNetXiDorType::TNetXiDorType;
  using TNetXi::EcrireArticle;
  void ConvertirXiEnNet(const TypeExamenScolaire& AXi, TypeExamenScolaire& ANet, TRef<IErreur>& AErreur,
                        Cardinal ANumero, Integer AFlag) override {
    FAppels.emplace_back(ANumero, AFlag);
    TNetXiDorType::ConvertirXiEnNet(AXi, ANet, AErreur, ANumero, AFlag);
  }
  std::vector<std::pair<Cardinal, Integer>> FAppels;
};

TNetXi* InstancierFonctionsEssai(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetFonctionEntrepriseEssai>,
                                               TXiFonctionEntreprise::Classe(), {}, u"FONCTIONENTREPRISE");
}
TNetXi* InstancierExamensEssai(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetExamenScolaireEssai>, TXiExamenScolaire::Classe(),
                                               {}, u"EXAMENSCOLAIRE");
}

class MembresGeneriquesNet : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RecenserInstanciateurNet(u"FONCTIONENTREPRISE", &InstancierFonctionsEssai);
    RecenserInstanciateurNet(u"EXAMENSCOLAIRE", &InstancierExamensEssai);
  }
  static TNetFonctionEntrepriseEssai& Fonctions(TBaseDorEssai& ABase) {
    return *static_cast<TNetFonctionEntrepriseEssai*>(ABase.Net().TrouverNetXi(u"FONCTIONENTREPRISE"));
  }
};

// Ident 7, then the name's length and its 30 characters.
TOctets FonctionEntreprise(const std::string& ANom) {
  TOctets R;
  R.Entier(7).Mot(static_cast<Word>(ANom.size()));
  for (char C : ANom) R.Mot(static_cast<Byte>(C));
  return R.Zeros(2 * (30 - ANom.size()));
}

TEST_F(MembresGeneriquesNet, UneFonctionEntrepriseEstSonMarqueurEt66OctetsChampParChamp68EnBloc) {
  struct TCas {
    std::initializer_list<Byte> Version;
    bool Marqueur;
    size_t Taille;  // the stored record's bytes
  };
  // Kind 3: 15 field by field with markers; 10.5 raw blocks of the record's aligned size.
  const TCas Cas[] = {{{15}, true, 66}, {{10, 5}, false, 68}};
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    TNetFonctionEntrepriseEssai& Table = Fonctions(Base);
    EXPECT_EQ(Table.Format().Canaris, C.Marqueur);
    EXPECT_EQ(Table.TailleEnregistrementNet(), 68);
    TOctets Octets;
    if (C.Marqueur) Octets.Entier(CanariArticle);
    const TBytes Record = FonctionEntreprise("Tuteur").FOctets;
    Octets.FOctets.insert(Octets.FOctets.end(), Record.begin(), Record.end());
    if (!C.Marqueur) Octets.Zeros(2);  // the alignment bytes of the raw block
    const auto Formatter = essai::Lecteur(Octets.FOctets);
    TRef<IErreur> Erreur;
    TypeXiAttente Article;
    Table.LireArticle(Formatter.get(), Erreur, &Article);
    EXPECT_FALSE(Erreur);
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(C.Taille + (C.Marqueur ? 4 : 0)));
    EXPECT_EQ(Table.FNoms, std::vector<String>{u"Tuteur"});
    EXPECT_NE(Base.Xi().Table<TXiFonctionEntreprise>()->NumeroDeIdent(7), 0u);
  }
}

TEST_F(MembresGeneriquesNet, UnBlocTout0xFFEstUnEmplacementLibreAvant12) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {10});
  const auto Formatter = essai::Lecteur(TBytes(68, 0xFF));
  TRef<IErreur> Erreur;
  TypeXiAttente Article;
  Fonctions(Base).LireArticle(Formatter.get(), Erreur, &Article);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(essai::Position(*Formatter), 68);
  EXPECT_TRUE(Fonctions(Base).FNoms.empty());
  EXPECT_EQ(Base.Xi().Table<TXiFonctionEntreprise>()->NombreArticles(), 0);
}

TEST_F(MembresGeneriquesNet, UnExamenAuxTextesVidesFait21OctetsEtUnAncienLayoutNEcritPas) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  auto* Examens = static_cast<TNetExamenScolaireEssai*>(Base.Net().TrouverNetXi(u"EXAMENSCOLAIRE"));
  ASSERT_TRUE(Examens);
  TypeExamenScolaire Examen;
  Examen.Ident = 3;
  const Cardinal Numero = Base.Xi().Table<TXiExamenScolaire>()->CreerArticleSansControle(Examen);
  auto Formatter = essai::Ecrivain();
  TRef<IErreur> Erreur;
  Examens->EcrireArticle(Formatter.get(), Numero, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(essai::Ecrits(*Formatter), TOctets().Entier(CanariArticle).Entier(3).Octet(0).Zeros(16).FOctets);
  EXPECT_EQ(Examens->FAppels, (std::vector<std::pair<Cardinal, Integer>>{{Numero, 1}}));

  // An older layout is only read: asking it to write raises.
  TNetFonctionEntrepriseEssai& Fonctions = MembresGeneriquesNet::Fonctions(Base);
  TypeXiAttente Fonction;
  Fonction.Ident = 4;
  EXPECT_THROW(Fonctions.PreparerEnregistrementNet(&Fonction, Fonctions.Conteneur(), Erreur, 0, 1), EAbstractError);
}

}  // namespace
}  // namespace test
}  // namespace qv
