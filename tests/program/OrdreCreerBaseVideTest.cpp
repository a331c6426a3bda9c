// The empty-base order over the server's instantiator: refused to a non-administrator and to an
// administrator logged in for consultation (who may still fetch a base's stream), on the
// served base's slot, past the first free slot and on a slot holding a loaded base; a base made
// with the settings the request carries, in a folder only this account enters, its stream
// answered by the base stream order; the cache of the first base made with it; a failure the
// order's error with the slot left empty.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "admin/FluxBase.h"
#include "admin/InfosFlux.h"
#include "admin/OrdreCreerBaseVide.h"
#include "admin/OrdreGetStreamBase.h"
#include "admin/OrdreTelechargementFichierExterne.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/QVPath.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/ordres/InterlocuteurBouclage.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr Integer CGenre = 1;
constexpr Cardinal CAdministrateur = 5;
// An administrator logged in for consultation.
constexpr Cardinal CConsultation = 7;

// Settings that count the bases handed to them, or fail.
class TParametrageCreationEssai : public TParametrageCreationBase {
  QV_CLASSE(TParametrageCreationEssai)
 public:
  using TParametrageCreationBase::TParametrageCreationBase;
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) override { AFormatter->EcrireBooleen(Echouer); }
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) override { AFormatter->LireBooleen(Echouer); }
  void InitialiserBase(TNetBase* ANetBase) override {
    if (Echouer) throw Exception(u"réglage refusé");
    if (ANetBase) ++Appliques;
  }
  Boolean Echouer = false;
  static inline int Appliques = 0;
};
QV_DEFINIR_CLASSE(TParametrageCreationEssai, TParametrageCreationBase)

TRef<IParametrageCreationBase> Reglages(bool AEchouer = false) {
  const auto P = Creer<TParametrageCreationEssai>();
  P->Echouer = AEchouer;
  return TRef<IParametrageCreationBase>(P.get());
}

class OrdreCreerBaseVide : public testing::Test {
 protected:
  void SetUp() override {
    DeclarerOrdresFluxBase();
    DeclarerMetaInfoClasse<TParametrageCreationEssai>();
    TParametrageCreationEssai::Appliques = 0;
    FEnv.FGestionnaire->EnregistrerInterlocuteur({CGenre}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(CGenre, nullptr)));
    DefinirControleAdministrateurOrdresBase([](Integer AClient, bool AModification) {
      return AClient == CAdministrateur || (AClient == CConsultation && !AModification);
    });
    // The served base's slot, as the server always has it.
    ASSERT_NE(FEnv.Servie(), nullptr);
  }
  void TearDown() override {
    DefinirControleAdministrateurOrdresBase({});
    TOrdreCreerBaseVide::ViderCache();
    TOrdreCreerBaseVide::SupprimerDossiers();
    FEnv.FGestionnaire->ViderInterlocuteurs();
  }
  // The order sent by connection AClient; raises the order's error.
  template <class T, class... A>
  std::unique_ptr<T> Envoyer(Cardinal AClient, A&&... AArguments) {
    return test::EnvoyerParBouclage<T>(FTransport, CGenre, AClient, std::forward<A>(AArguments)...);
  }
  void CreerBase(LongInt ABase, bool AAvecCache, TRef<IParametrageCreationBase> AParametrage = Reglages()) {
    Envoyer<TOrdreCreerBaseVide>(CAdministrateur, ABase, AAvecCache, std::move(AParametrage));
  }
  static String Erreur(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return {};
  }
  // The base stream of a slot as the base stream order answers it: the name, then the files.
  std::pair<String, TBytes> FluxDe(LongInt ABase) {
    return NomEtFichiers(*Envoyer<TOrdreGetStreamBase>(CAdministrateur, ABase, 0)->GetFlux());
  }
  static std::pair<String, TBytes> NomEtFichiers(TMemoryStream& AFlux) {
    AFlux.SetPosition(0);
    TBinaryFormatter Lecteur(&TEncoding::UTF8(), true, &AFlux);
    String Nom;
    Lecteur.LireChaine(Nom);
    return {Nom, TBytes(AFlux.Memory() + AFlux.GetPosition(), AFlux.Memory() + AFlux.GetSize())};
  }

  test::TEnvironnementBasesServeur FEnv;
  TTransportOrdresReseau FTransport;
};

TEST_F(OrdreCreerBaseVide, RefuseSansRienCreer) {
  const Integer Nombre = GetListeBases().Nombre();
  struct TCas {
    const char* Nom;
    Cardinal Client;
    LongInt Base;
    const char16_t* Message;
  };
  for (const TCas& Cas : {TCas{"non administrateur", 6, 1, u"Ordre réservé aux administrateurs"},
                          TCas{"administrateur en consultation", CConsultation, 1, u"Ordre réservé aux administrateurs"},
                          TCas{"base servie", CAdministrateur, 0, u"Emplacement de base refusé : 0"},
                          TCas{"négatif", CAdministrateur, -1, u"Emplacement de base refusé : -1"},
                          TCas{"au-delà du premier libre", CAdministrateur, 1000, u"Emplacement de base refusé : 1000"}}) {
    SCOPED_TRACE(Cas.Nom);
    EXPECT_NE(Erreur([&] { Envoyer<TOrdreCreerBaseVide>(Cas.Client, Cas.Base, false, Reglages()); }).find(Cas.Message),
              String::npos);
    EXPECT_EQ(GetListeBases().Nombre(), Nombre);
    EXPECT_FALSE(GetListeBases().NetBaseAssignee(1));
  }
  EXPECT_EQ(TParametrageCreationEssai::Appliques, 0);
}

TEST_F(OrdreCreerBaseVide, BaseCreeeEtSonFluxRepondu) {
  CreerBase(1, false);
  EXPECT_EQ(TParametrageCreationEssai::Appliques, 1);
  ASSERT_TRUE(EstNetBaseChargee(1));
  TNetBase* Base = GetNetBaseParNumero(1);
  const fs::path Fichier(StringVersUtf8(Base->GetNomFichier()));
  EXPECT_EQ(Fichier.filename(), "BaseVideTests.vlt");
  struct stat Etat {};
  ASSERT_EQ(::lstat(Fichier.parent_path().c_str(), &Etat), 0);
  EXPECT_TRUE(S_ISDIR(Etat.st_mode));
  EXPECT_EQ(Etat.st_mode & 0777, 0700u);
  EXPECT_EQ(Etat.st_uid, ::geteuid());

  // The base stream order answers the new base's stream.
  const auto [Nom, Fichiers] = FluxDe(1);
  EXPECT_EQ(Nom, Base->GetNomFichier());
  TMemoryStream Attendu;
  EcrireFluxBase(Base, {}, &Attendu);
  EXPECT_EQ(NomEtFichiers(Attendu).second, Fichiers);
  EXPECT_GT(Fichiers.size(), 4u);
  EXPECT_EQ(NomEtFichiers(*Envoyer<TOrdreGetStreamBase>(CConsultation, 1, 0)->GetFlux()).second, Fichiers);

  // A slot holding a loaded base is refused, the base kept.
  EXPECT_NE(Erreur([&] { CreerBase(1, false); }).find(u"Emplacement de base refusé : 1"), String::npos);
  EXPECT_EQ(GetNetBaseParNumero(1), Base);
  EXPECT_TRUE(Base->EstChargee());
  EXPECT_EQ(TParametrageCreationEssai::Appliques, 1);
}

// The first base made with the cache fills it; a later one is made from it. An unloaded object
// of the slot is replaced, its check setting kept, its folder removed.
TEST_F(OrdreCreerBaseVide, CacheEtObjetDechargeRemplace) {
  CreerBase(1, true);
  ASSERT_NE(TOrdreCreerBaseVide::Cache(), nullptr);
  const auto [Nom1, Fichiers1] = FluxDe(1);
  CreerBase(2, true);
  EXPECT_EQ(TParametrageCreationEssai::Appliques, 1);
  ASSERT_TRUE(EstNetBaseChargee(2));
  const auto [Nom2, Fichiers2] = FluxDe(2);
  EXPECT_NE(Nom2, Nom1);
  EXPECT_EQ(Fichiers2, Fichiers1);

  TNetBase* Ancienne = GetNetBaseParNumero(2);
  const fs::path Dossier = fs::path(StringVersUtf8(Ancienne->GetNomFichier())).parent_path();
  Ancienne->SetGenerationCommandes(true);
  Ancienne->Fermer(false, 0, nullptr, 0);
  ASSERT_FALSE(EstNetBaseChargee(2));
  CreerBase(2, false);
  EXPECT_EQ(TParametrageCreationEssai::Appliques, 2);
  ASSERT_TRUE(EstNetBaseChargee(2));
  EXPECT_TRUE(GetNetBaseParNumero(2)->GetGenerationCommandes());
  EXPECT_FALSE(fs::exists(Dossier));
}

// A creation that fails is the order's error: the slot is left empty, its folder removed.
TEST_F(OrdreCreerBaseVide, EchecDeLaCreationErreurDeLOrdre) {
  const fs::path Temporaire(StringVersUtf8(TPath::RepertoireTemporaire()));
  const auto Dossiers = [&] {
    std::set<std::string> N;
    for (const auto& E : fs::directory_iterator(Temporaire))
      if (E.path().filename().string().rfind("quorvale-basevide-", 0) == 0) N.insert(E.path().filename().string());
    return N;
  };
  const auto Avant = Dossiers();
  EXPECT_NE(Erreur([&] { CreerBase(1, true, Reglages(true)); }).find(u"réglage refusé"), String::npos);
  EXPECT_FALSE(GetListeBases().NetBaseAssignee(1));
  EXPECT_EQ(TOrdreCreerBaseVide::Cache(), nullptr);
  EXPECT_EQ(Dossiers(), Avant);
}

// Creation settings read from a request: nil for "NIL", an object of another class refused.
TEST(ParametrageCreationBase, LuOuRefuse) {
  InitialiserCore();
  DeclarerMetaInfoClasse<TParametrageCreationBase>();
  DeclarerMetaInfoClasse<TInfosFlux>();
  for (const bool Autre : {false, true}) {
    SCOPED_TRACE(Autre);
    TMemoryStream Flux;
    TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, &Flux);
    const auto Infos = Creer<TInfosFlux>(true);
    Ecrivain.EcrireInterface(Autre ? static_cast<IFSComplet*>(Infos.get()) : nullptr, &TFSComplet::Instance());
    EcrireParametrageCreationBase(&Ecrivain, TRef<IParametrageCreationBase>(Creer<TParametrageCreationBase>().get()).get());
    Flux.SetPosition(0);
    TBinaryFormatter Lecteur(&TEncoding::UTF8(), true, &Flux);
    if (Autre) {
      EXPECT_THROW(LireParametrageCreationBase(&Lecteur), EReadError);
      continue;
    }
    EXPECT_FALSE(LireParametrageCreationBase(&Lecteur));
    EXPECT_TRUE(LireParametrageCreationBase(&Lecteur));
  }
}

}  // namespace
}  // namespace qv
