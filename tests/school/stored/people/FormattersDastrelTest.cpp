// The teacher edition's kinds of file: its older file recognised by its version record, its data
// read in their fixed order by the quantities of its parameters (a vanished datum skipped by its
// record size, every count checked against the file's end), the header's version checks; its
// current single base file recognised by its signature.
#include "tests/support/store/AideStore.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/ExceptionsNet.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetXiDor.h"
#include "tables/Xi.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

class TXiLieuxDastrel : public TXiClientServeur<TypeLieu> {
  QV_CLASSE(TXiLieuxDastrel)
};
QV_DEFINIR_CLASSE(TXiLieuxDastrel, TXiClientServeur<TypeLieu>)

class TBaseLieuxDastrel : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override { FLieux = AjouterTable(std::make_unique<TXiLieuxDastrel>()); }
  TXiLieuxDastrel* FLieux = nullptr;
};

// A teacher-edition base of version 10 with one stored table of the older file's order: the
// places (quantity at position 26), in their raw 52-byte layout.
class TNetBaseLieuxDastrel : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseLieuxDastrel(TBaseLieuxDastrel* ABase)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  void InstancierNetDonnees() override {
    auto* Lieux = static_cast<TBaseLieuxDastrel*>(GetBaseXi())->FLieux;
    AjouterNetDonnee(GetExtension(), CreerPossede<TNetLieuVLTAvant11_0_0>(false, static_cast<IInfosNetBase*>(this),
                                                                           u"LIEUVLTAVANTDORVAN", Lieux, GetBaseXi()));
  }
};

constexpr Integer CTailleLieu = 52;

TOctets& Lieu(TOctets& AOctets, Cardinal AIdent, const std::string& ALibelle) {
  AOctets.Entier(AIdent).Entier(0).Entier(0);
  return AOctets.Octet(static_cast<Byte>(ALibelle.size())).Ascii(ALibelle).Zeros(30 - ALibelle.size()).Zeros(9);
}

class FormattersDastrel : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FNet.reset(Construire<TNetBaseLieuxDastrel>(FXi.get()));
    FNet->SetProduitOrigine(PQV_VELTRAC);
    FNet->SetVersion(CreerVersion({10, 5}), true);
    FNet->SetNomFichier(FDossier.Fichier("notes.vlt"), false);
  }
  void TearDown() override { FNet.reset(); }

  // The older file's formatter over these data bytes, its quantities set.
  std::unique_ptr<TNetFormatter> Formatter(const TBytes& AOctets, const TypeQuantitesDonneesDastrel& AQuantites) {
    FFlux = std::make_unique<TMemoryStream>();
    FFlux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    FFlux->SetPosition(0);
    auto F = TClasseVltFormatterDastrelAncien::Instance().Creer(nullptr, FFlux.get());
    static_cast<TVltFormatterDastrelAncien*>(F.get())->SetNetBase(FNet.get());
    Dastrel(*F).SetQuantitesDonnees(AQuantites);
    return F;
  }
  static IFormatterDastrelAncien& Dastrel(TNetFormatter& AFormatter) {
    return *dynamic_cast<IFormatterDastrelAncien*>(&AFormatter);
  }
  // Every datum in turn; the messages of their errors.
  static std::vector<String> ToutLire(TNetFormatter& AFormatter) {
    std::vector<String> Erreurs;
    while (AFormatter.NetDonneeSuivante()) {
      TCustomNetDonnee* Donnee = nullptr;
      TRef<IErreur> Erreur;
      AFormatter.LireNetDonnee(Donnee, Erreur);
      if (Erreur) Erreurs.push_back(MessagesErreur(Erreur.get()));
    }
    return Erreurs;
  }
  static TypeQuantitesDonneesDastrel Quantites(std::initializer_list<std::pair<size_t, Cardinal>> AValeurs) {
    TypeQuantitesDonneesDastrel Q{};
    for (const auto& [Position, Valeur] : AValeurs) Q[Position] = Valeur;
    return Q;
  }
  // Two places, then four records of the vanished follow-up categories (52 bytes each).
  static TBytes DeuxLieuxEtQuatreCategories() {
    TOctets O;
    Lieu(O, 7, "Paris");
    Lieu(O, 9, "Nantes");
    return O.Zeros(4 * 52).FOctets;
  }

  std::unique_ptr<TBaseLieuxDastrel> FXi = TBaseXi::Creer<TBaseLieuxDastrel>(0);
  std::unique_ptr<TNetBaseLieuxDastrel> FNet;
  std::unique_ptr<TMemoryStream> FFlux;
};

TEST_F(FormattersDastrel, LesFichiersDeLEditionProfesseurSontReconnus) {
  const TBytes Enregistrement = {0x0A, 0, 0, 0, 5, 0, 3, 0, 1, 0};
  TBytes Ancien = {0xFF, 0xFF, 0, 0};
  Ancien.insert(Ancien.end(), Enregistrement.begin(), Enregistrement.end());
  TBytes NonProfesseur = Ancien;
  NonProfesseur[12] = 0;
  TOctets MonoFichier;
  MonoFichier.Mot(2886).Octet(1).Octet(0).Zeros(300);
  struct TCas {
    const char* Nom;
    TBytes Octets;
    const char16_t* Classe;
  };
  const TCas Cas[] = {
      {"ancien fichier de notes", Ancien, u"TVltFormatterDastrelAncien"},
      {"mot 4 nul : pas un fichier de notes", NonProfesseur, u""},
      {"fichier de notes actuel", MonoFichier.FOctets, u"TVltFormatterDastrelMonoFichier"},
  };
  TRef<IListeNetFormatterClass> Liste(Construire<TListeNetFormatterClassDastrel>());
  EXPECT_EQ(Liste->GetClasseEcriture(), &TClasseVltFormatterDastrelMonoFichier::Instance());
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const auto F = essai::Lecteur(C.Octets);
    TypeProduitQuorvale Produit = PQV_NONASSIGNE;
    TypeVersion Version;
    TNetFormatterClass Classe = nullptr;
    Liste->DetecterFormatter(F.get(), u".vlt", Produit, Version, Classe);
    EXPECT_EQ(Classe ? Classe->NomClasse() : String(), String(C.Classe));
  }
  // The product's list knows neither.
  TRef<IListeNetFormatterClass> Produit(Construire<TListeNetFormatterClassVelTrac>());
  const auto F = essai::Lecteur(MonoFichier.FOctets);
  TypeProduitQuorvale P = PQV_NONASSIGNE;
  TypeVersion V;
  TNetFormatterClass Classe = nullptr;
  Produit->DetecterFormatter(F.get(), u".vlt", P, V, Classe);
  EXPECT_EQ(Classe, nullptr);
}

TEST_F(FormattersDastrel, LesDonneesSuiventLesQuantitesEtUneDonneeDisparueEstSautee) {
  auto F = Formatter(DeuxLieuxEtQuatreCategories(), Quantites({{26, 2}, {100, 4}}));
  const std::vector<String> Erreurs = ToutLire(*F);
  EXPECT_EQ(FXi->FLieux->NombreArticles(), 2u);
  EXPECT_EQ(FFlux->GetPosition(), FFlux->GetSize());
  // Each vanished datum once, the follow-up categories among them; "DUREESANCTION" skips nothing.
  Integer Categories = 0;
  for (const String& E : Erreurs) {
    EXPECT_NE(E.find(u"est écrite dans le fichier mais n'est plus connue (peut-être normal)"), String::npos);
    if (E.find(u"CATEGORIESUIVI") != String::npos) ++Categories;
  }
  EXPECT_EQ(Categories, 1);
  EXPECT_EQ(Erreurs.size(), 5u);

  // A second set of quantities replaces them but keeps the order built from the first.
  Dastrel(*F).SetQuantitesDonnees(Quantites({{26, 5}}));
  EXPECT_EQ(Dastrel(*F).GetQuantiteDonnee(u"LIEUVLTAVANTDORVAN"), 2u);
  TypeQuantitesDonneesDastrel Relues{};
  Dastrel(*F).GetQuantitesDonnees(Relues);
  EXPECT_EQ(Relues[26], 5u);
  EXPECT_EQ(Relues[100], 0u);
}

TEST_F(FormattersDastrel, SansQuantiteToutEstLuVide) {
  auto F = Formatter({}, Quantites({}));
  ToutLire(*F);
  EXPECT_EQ(FXi->FLieux->NombreArticles(), 0u);
  EXPECT_FALSE(F->NetDonneeSuivante());
}

// A quantity beyond the bytes left is refused before anything is made, however large (a count
// times a record size past 32 bits included), and so is the file cut at any byte.
TEST_F(FormattersDastrel, UneQuantiteAuDelaDuFichierEstRefusee) {
  const TBytes Octets = DeuxLieuxEtQuatreCategories();
  struct TCas {
    const char* Nom;
    TypeQuantitesDonneesDastrel Quantites;
  };
  const TCas Cas[] = {
      {"un lieu de trop", Quantites({{26, 3}, {100, 4}})},
      {"une catégorie de trop", Quantites({{26, 2}, {100, 5}})},
      {"un compte de lieux sur 32 bits", Quantites({{26, 0xFFFFFFFF}})},
      {"un compte de catégories sur 32 bits", Quantites({{26, 2}, {100, 0xFFFFFFFF}})},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FXi->FLieux->Vider();
    auto F = Formatter(Octets, C.Quantites);
    EXPECT_THROW(ToutLire(*F), EExceptionLectureStream);
    EXPECT_LE(FXi->FLieux->NombreArticles(), 2u);
  }
  for (size_t Taille = 0; Taille < Octets.size(); ++Taille) {
    SCOPED_TRACE(Taille);
    FXi->FLieux->Vider();
    auto F = Formatter(TBytes(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Taille)),
                       Quantites({{26, 2}, {100, 4}}));
    EXPECT_THROW(ToutLire(*F), EExceptionLectureStream);
  }
}

TEST_F(FormattersDastrel, LaVersionDeLEnTeteEstControleeAvantLaSuite) {
  // The second mark and the 64-byte header: version bytes at 0, 2 and 4, the fourth number at 6.
  auto Entete = [](Byte AV1, Byte AV2, Byte AV3, Byte AV4) {
    TOctets O;
    O.Mot(0).Octet(AV1).Octet(0).Octet(AV2).Octet(0).Octet(AV3).Octet(0).Octet(AV4).Zeros(57);
    return O.FOctets;
  };
  struct TCas {
    const char* Nom;
    TBytes Octets;
    TypeCauseAbandonLecture Cause;
    const char16_t* Message;
  };
  const TCas Cas[] = {
      {"7.0", Entete(7, 0, 9, 0), VersionTropAncienne, u"inférieure à 8.0"},
      {"21.0.1", Entete(21, 0, 1, 0), VersionUlterieure, u"plus récente"},
      {"21.0.0, octet 6 quelconque", Entete(21, 0, 0, 200), VersionTropAncienne, u"version 21.0.0.200 ne peuvent pas"},
      {"en-tête coupé", TBytes(40, 0), ErreurInconnue, u"le fichier est altéré"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    auto F = Formatter(C.Octets, {});
    TypeQuantitesDonneesDastrel Q{};
    try {
      Dastrel(*F).LireParametresAnciens(nullptr, FNet.get(), Q);
      ADD_FAILURE() << "read";
    } catch (EExceptionAbandonLecture& E) {
      EXPECT_EQ(E.Cause(), C.Cause);
      ASSERT_TRUE(E.GetErreur());
      EXPECT_NE(E.GetErreur()->GetMessage().find(C.Message), String::npos) << StringVersUtf8(E.GetErreur()->GetMessage());
    }
  }
  // Nothing of such a file is ever written.
  auto F = Formatter({}, {});
  TRef<IErreur> Erreur;
  F->EcrireEntete(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(FFlux->GetSize(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
