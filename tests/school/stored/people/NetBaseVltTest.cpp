// The product's stored school base written whole and opened again: the file's data in the order
// of the stored base's list, the same content read back, the same bytes written again; the
// school base it accepts; the base file's path handed on when the base is renamed.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/systeme/QVFile.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/core/NetBaseVlt.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "store/SqueletteNetFichier.h"
#include "tables/ChampsRTTI.h"
#include "tables/XiObj.h"

namespace qv {
namespace test {
namespace {

class TNetBaseVltEssai : public TNetBaseVlt {
 public:
  explicit TNetBaseVltEssai(TBaseXi* ABase) : TNetBaseVlt(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// The exit regimes, which the students require, stored as they are held (their layout comes
// with their table).
TNetXi* InstancierRegimesEssai(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<TypeRegimeSortie>>,
                                               TXiRegimeSortie::Classe(), {}, u"REGIMESORTIE");
}

struct TBaseVltEssai {
  TBaseVltEssai() {
    FXi->ApresVidage();
    FNet.reset(Construire<TNetBaseVltEssai>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  ~TBaseVltEssai() { FNet.reset(); }
  void Verifier(const TRef<IErreur>& AErreur, const char16_t* AEtape) {
    if (AErreur) throw Exception(String(AEtape) + u" : " + MessagesErreur(AErreur.get()));
  }
  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseVltEssai> FNet;
};

// A new base created by the store's own steps or by the ones a creation took before: the base
// written to disk, its tables emptied, its file read back from the disk, then the user's
// parameters, the after-load step and the base written again. A new base draws random
// identifiers and seeds: once initialised, it takes the content of one image that both bases
// are given, so that they start alike.
class TNetBaseVltCreation : public TNetBaseVltEssai {
 public:
  TNetBaseVltCreation(TBaseXi* ABase, bool ADeuxEcritures, TBinaryFormatter* ADepart)
      : TNetBaseVltEssai(ABase), FDeuxEcritures(ADeuxEcritures), FDepart(ADepart) {}
  void InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee, TRef<IErreur>& AErreur) override {
    TNetBaseVltEssai::InitialiserNouvelleBase(ACreation, AMarquerChargee, AErreur);
    if (!FDepart) return;
    FDepart->GetFlux()->SetPosition(0);
    ViderTables();
    PreparerLecture();
    LireDepuisFlux(FDepart, nullptr, AErreur);
  }
  void CreerFichiersBase(const String& ANom, const TModeOuvertureFichierDynArray& AModes, TRef<IErreur>& AErreur,
                         Integer ANumero, Integer AGenre, IGestionResultatVerrouillageFichier* AVerrouillage,
                         IProgression* AProgression) override {
    if (!FDeuxEcritures) {
      TNetBaseVltEssai::CreerFichiersBase(ANom, AModes, AErreur, ANumero, AGenre, AVerrouillage, AProgression);
      return;
    }
    SetNomFichier(ANom, false);
    AjouterEtat(EB_Creation);
    TModeOuvertureFichierDynArray Modes = AModes;
    if (Modes.empty()) ModesOuverture(Modes);
    OuvrirFichiers(Modes, 0, AVerrouillage);
    TRef<IErreur> Erreur;
    Enregistrer(AGenre, ANumero, Erreur, AVerrouillage, 1, nullptr);
    ViderTables();
    PreparerLecture();
    RelireFichiers(AProgression);  // from the locked files on disk
    if (GereParametresUtilisateur(true)) ChargerParametresUtilisateur(AGenre, ANumero, AProgression);
    TraiterApresChargement(GetVersion(), false, AProgression);
    Enregistrer(AGenre, ANumero, Erreur, AVerrouillage, 1, nullptr);
    RetirerEtat(EB_Creation);
    AjouterAuxBasesRecentes();
    Signaler(evt_FinLectureBase);
    Signaler(evt_FinLectureParametresUtilisateurs);
  }

 private:
  bool FDeuxEcritures;
  TBinaryFormatter* FDepart;
};

// The names of the data sections of a base file, in file order.
std::vector<String> Donnees(const TBytes& AOctets) {
  TMemoryStream Flux;
  Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Flux.SetPosition(0);
  auto Formatter = TClasseFormatterEssai::Instance().Creer(nullptr, &Flux);
  TRef<IDecoupeurDonneesBrutes> Decoupeur(Construire<TDecoupeurDonneesBrutesStandard>(0x8000));
  TRef<INetFormatterMonoFichier> MonoFichier = Supports<INetFormatterMonoFichier>(static_cast<INetFormatter*>(Formatter.get()));
  const auto Squelette = MonoFichier->ConstruireSquelette(Decoupeur.get());
  std::vector<String> R;
  for (Integer I = 0; I < Squelette->GetNombreElements(); ++I)
    if (Squelette->GetElement(I)->Genre() == GES_NetDonnee) R.push_back(Squelette->GetElement(I)->Nom());
  return R;
}

class NetBaseVlt : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    InitialiserSchoolStore();
    RecenserInstanciateurNet(u"REGIMESORTIE", &InstancierRegimesEssai);
  }
  void TearDown() override { DefinirHorloge(FHorloge); }
  THorloge FHorloge;
};

TEST_F(NetBaseVlt, UneBaseEcriteEntierePuisRelueGardeLOrdreDeLaListeEtLeContenu) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  std::vector<std::pair<String, Cardinal>> Eleves;
  std::vector<String> Attendues{cNomNetDonneeParametresBase};
  TBytes Ecrits;
  {
    TBaseVltEssai Base;
    TRef<IErreur> Erreur;
    Base.FNet->Creer(Nom, {}, Erreur);
    Base.Verifier(Erreur, u"Création");
    auto* Authentifiants = Base.FXi->Table<TXiAuthentifiant>();
    TypeRegimeSortie Regime{};
    Regime.Ident = 70;
    const Cardinal NumeroRegime = Base.FXi->Table<TXiRegimeSortie>()->CreerArticleSansControle(Regime);
    for (Cardinal I = 1; I <= 3; ++I) {
      Cardinal Logins[2] = {};
      for (Cardinal J = 0; J < 2; ++J) {
        TypeAuthentifiant A;
        Authentifiants->InitialiserContenu(A);
        A.Ident = 100 + 2 * I + J;
        A.Login.SetValeur(u"ELEVE" + IntToStr(A.Ident));
        Logins[J] = Authentifiants->CreerArticleSansControle(A);
      }
      TypeEleve E;
      TableEleves(*Base.FXi)->InitialiserContenu(E);
      E.Ident = 10 + I;
      E.Nom = u"Élève " + IntToStr(I);
      E.NumeroAuthentifiant = Logins[0];
      E.NumeroAuthentifiantENT = Logins[1];
      E.ScolariteActive.NumeroRegimeSortie = NumeroRegime;
      TypeCoordonnees Adresse{};
      Adresse.Ident = 200 + I;
      Adresse.Adresse1 = IntToStr(I) + u" rue Haute";
      Adresse.TelephonePortable.Numero = u"0600000" + IntToStr(I);
      E.NumeroCoordonnees = Base.FXi->Table<TXiCoordonnees>()->CreerArticleSansControle(Adresse);
      ASSERT_NE(TableEleves(*Base.FXi)->CreerArticleSansControle(E), 0u);
      Eleves.emplace_back(E.Nom, E.Ident);
    }
    // Articles created with their idents leave the tables' counters where a read puts them.
    for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{
             Authentifiants, Base.FXi->Table<TXiRegimeSortie>(), Base.FXi->Table<TXiCoordonnees>(),
             TableEleves(*Base.FXi)})
      T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
    Base.FNet->Ecrire(nullptr, nullptr, Erreur);
    Base.Verifier(Erreur, u"Écriture");
    for (TNetXi* T : Base.FNet->TablesInstanciees())
      if (T) Attendues.push_back(T->GetNom());
    Ecrits = LireOctetsFichier(Nom);
  }
  // "PARAMBASE", then every stored table in the order of the list.
  const std::vector<String> Lues = Donnees(Ecrits);
  EXPECT_EQ(Lues, Attendues);
  auto Position = [&](const char16_t* ANom) { return std::find(Lues.begin(), Lues.end(), ANom) - Lues.begin(); };
  EXPECT_LT(Position(u"AUTHENTIFIANT"), Position(u"REGIMESORTIE"));
  EXPECT_LT(Position(u"REGIMESORTIE"), Position(u"ELEVE"));

  for (int Cycle = 0; Cycle < 2; ++Cycle) {
    SCOPED_TRACE(Cycle);
    TBaseVltEssai Relue;
    TRef<IErreur> Erreur;
    Relue.FNet->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
    Relue.Verifier(Erreur, u"Lecture");
    ASSERT_TRUE(Relue.FNet->EstChargee());
    auto* Table = TableEleves(*Relue.FXi);
    std::vector<std::pair<String, Cardinal>> Lus;
    for (Cardinal Numero : Table->ListeNumerosParIdent()) {
      const TypeEleve E = Table->Lire(Numero);
      Lus.emplace_back(E.Nom, E.Ident);
      EXPECT_NE(E.NumeroAuthentifiant, 0u);
      EXPECT_NE(E.ScolariteActive.NumeroRegimeSortie, 0u);
      // Each student's address, in its own stored table.
      ASSERT_NE(E.NumeroCoordonnees, 0u);
      const TypeCoordonnees Adresse = Relue.FXi->Table<TXiCoordonnees>()->Lire(E.NumeroCoordonnees);
      EXPECT_EQ(Adresse.Ident, E.Ident + 190);
      EXPECT_EQ(Adresse.Adresse1, IntToStr(E.Ident - 10) + u" rue Haute");
      EXPECT_EQ(Adresse.TelephonePortable.Numero, u"0600000" + IntToStr(E.Ident - 10));
    }
    EXPECT_EQ(Lus, Eleves);
    EXPECT_EQ(Relue.FXi->Table<TXiAuthentifiant>()->NombreArticles(), 6);
    // Written again whole under the same clock: the same bytes.
    Relue.FNet->Ecrire(nullptr, nullptr, Erreur);
    Relue.Verifier(Erreur, u"Réécriture");
    Relue.FNet->FermerFichiers();
    const TBytes Reecrits = LireOctetsFichier(Nom);
    EXPECT_EQ(Reecrits.size(), Ecrits.size());
    const auto Ecart = std::mismatch(Reecrits.begin(), Reecrits.end(), Ecrits.begin(), Ecrits.end());
    EXPECT_TRUE(Ecart.first == Reecrits.end() && Ecart.second == Ecrits.end())
        << "first difference at byte " << (Ecart.first - Reecrits.begin());
  }
}

TEST_F(NetBaseVlt, UneCopieDeLaBaseGardeSesTablesEtSesParametres) {
  // A copy of the school base's files, read as a base, holds its stored tables and articles.
  const String Nom = FDossier.Fichier("ecole.vlt");
  const String Copie = FDossier.Fichier("copie.vlt");
  {
    TBaseVltEssai Base;
    TRef<IErreur> Erreur;
    Base.FNet->Creer(Nom, {}, Erreur);
    Base.Verifier(Erreur, u"Création");
    TypeAuthentifiant A;
    Base.FXi->Table<TXiAuthentifiant>()->InitialiserContenu(A);
    A.Login.SetValeur(u"DUPONT");
    ASSERT_NE(Base.FXi->Table<TXiAuthentifiant>()->Creer(A), 0u);
    Base.FNet->Ecrire(nullptr, nullptr, Erreur);
    Base.Verifier(Erreur, u"Écriture");
    Base.FNet->CopierFichiers(Copie, Erreur);
    Base.Verifier(Erreur, u"Copie");
  }
  TBaseVltEssai Relue;
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Copie, {GOF_LectureEcriture}, Erreur);
  Relue.Verifier(Erreur, u"Lecture de la copie");
  EXPECT_EQ(Relue.FXi->Table<TXiAuthentifiant>()->NombreArticles(), 1);
  EXPECT_NE(Relue.FNet->TrouverNetXi(u"AUTHENTIFIANT"), nullptr);
}

TEST_F(NetBaseVlt, UnLoginReluGardeSonLoginEtSonMotDePasseChiffresEtSesGenres) {
  // The ciphered login and password travel as their whole buffers: the same bytes read back,
  // and so the same texts; the other fields with them.
  const String Nom = FDossier.Fichier("ecole.vlt");
  TypeAuthentifiant Ecrit;
  {
    TBaseVltEssai Base;
    TRef<IErreur> Erreur;
    Base.FNet->Creer(Nom, {}, Erreur);
    Base.Verifier(Erreur, u"Création");
    TXiAuthentifiant& Logins = *Base.FXi->Table<TXiAuthentifiant>();
    Logins.InitialiserAuthentifiant(GAut_ENT, GConnex_Resp, Ecrit);
    Ecrit.Login.SetValeur(u"Dupont.Marie");
    Ecrit.MotDePasse.SetValeur(u"Secret7");
    Ecrit.MasquerMDP = true;
    Ecrit.GenreModifMDP = TMMDP_Utilisateur;
    Ecrit.DateModifMDP = EncodeDate(2026, 12, 14) + 0.5;
    Ecrit = Logins.Lire(Logins.Creer(Ecrit));
    Base.FNet->Ecrire(nullptr, nullptr, Erreur);
    Base.Verifier(Erreur, u"Écriture");
  }
  TBaseVltEssai Relue;
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
  Relue.Verifier(Erreur, u"Lecture");
  TXiAuthentifiant& Logins = *Relue.FXi->Table<TXiAuthentifiant>();
  TypeLoginCrypte Cle;
  Cle.SetValeur(u"DUPONT.MARIE");
  const Cardinal Numero = Logins.ChercherParLogin(Cle, GAut_ENT, GConnex_Resp);
  ASSERT_NE(Numero, 0u);
  const TypeAuthentifiant Lu = Logins.Lire(Numero);
  EXPECT_EQ(Lu.Login.GetValeur(), u"DUPONT.MARIE");
  EXPECT_EQ(Lu.MotDePasse.GetValeur(), u"Secret7");
  EXPECT_TRUE(Lu == Ecrit);
}

TEST_F(NetBaseVlt, LaBaseDuProduitSeuleEstAcceptee) {
  class TBaseAutre : public TBaseXi {
   public:
    using TBaseXi::TBaseXi;
    void CreerTables() override {}
  };
  TBaseVltEssai Base;
  auto Autre = TBaseXi::Creer<TBaseAutre>(1);
  EXPECT_THROW(Base.FNet->SetBaseXi(Autre.get()), EInvalidCast);
  EXPECT_EQ(Base.FNet->GetBaseXi(), Base.FXi.get());
  EXPECT_EQ(Base.FNet->GetBaseXiVlt(), Base.FXi.get());
}

// The external files' table: given the base file's name at its built-in step, and the new one
// when the base is renamed, not when the base runs without services.
std::vector<String>& NomsConfigures() {
  static std::vector<String> LNoms;
  return LNoms;
}
class TConfigurationNotee : public TConfigurationFichierExterne {
 public:
  void Initialiser(const String& ANomFichierBase) override { NomsConfigures().push_back(ANomFichierBase); }
};
class TInstanciateurConfigurationNotee : public TObjetInterfacable, public virtual IInstanciateurConfigurationFichierExterne {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)
 public:
  TInstanciateurConfigurationNotee() : TObjetInterfacable(true) {}
  TRef<IConfigurationFichierExterne> Instancier() override {
    return TRef<IConfigurationFichierExterne>(Construire<TConfigurationNotee>());
  }
};

TEST_F(NetBaseVlt, LesFichiersExternesSuiventLeFichierDeLaBaseSaufSansServices) {
  NomsConfigures().clear();
  TBaseVltEssai Base;
  Base.FXi->Table<TXiFichierExterne>()->SetInstanciateurConfiguration(
      TRef<IInstanciateurConfigurationFichierExterne>(Construire<TInstanciateurConfigurationNotee>()));
  TRef<IErreur> Erreur;
  Base.FNet->Creer(FDossier.Fichier("a.vlt"), {}, Erreur);
  Base.Verifier(Erreur, u"Création");
  ASSERT_FALSE(NomsConfigures().empty());
  EXPECT_EQ(NomsConfigures().back(), Base.FNet->GetNomFichier());
  NomsConfigures().clear();
  Base.FNet->SetNomFichier(FDossier.Fichier("b.vlt"), false);
  ASSERT_EQ(NomsConfigures().size(), 1u);
  EXPECT_EQ(NomsConfigures()[0], Base.FNet->GetNomFichier());
  Base.FNet->AjouterEtat(EB_SansServices);
  Base.FNet->SetNomFichier(FDossier.Fichier("c.vlt"), false);
  EXPECT_EQ(NomsConfigures().size(), 1u);
  // Taken off before the base ends, which detaches its stored data only with services.
  Base.FNet->RetirerEtat(EB_SansServices);
}

// A base created in one write holds, on disk and in its tables, exactly what the creation that
// wrote it, read it back and wrote it again left.
TEST_F(NetBaseVlt, UneCreationEnUneEcritureDonneLesMemesOctetsEtLesMemesArticles) {
  struct TCreee {
    std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
    std::unique_ptr<TNetBaseVltCreation> FNet;
    TBytes FOctets;
  };
  const String Nom = FDossier.Fichier("ecole.vlt");
  const auto Base = [&](bool ADeuxEcritures, TBinaryFormatter* ADepart) {
    auto C = std::make_unique<TCreee>();
    C->FXi->ApresVidage();
    C->FNet.reset(Construire<TNetBaseVltCreation>(C->FXi.get(), ADeuxEcritures, ADepart));
    C->FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    return C;
  };
  // The starting image: a new base with a few login records.
  TBinaryFormatter Depart(nullptr, true);
  {
    const auto Modele = Base(false, nullptr);
    Modele->FNet->SetNomFichier(Nom, false);
    TRef<IErreur> Erreur;
    Modele->FNet->InitialiserNouvelleBase(
        [&](TNetBase*) {
          auto* Logins = Modele->FXi->Table<TXiAuthentifiant>();
          for (Cardinal I = 0; I < 4; ++I) {
            TypeAuthentifiant A;
            Logins->InitialiserContenu(A);
            A.Ident = 200 + I;
            A.Login.SetValeur(u"ELEVE" + IntToStr(static_cast<Integer>(I)));
            Logins->CreerArticleSansControle(A);
          }
        },
        false, Erreur);
    Modele->FNet->Ecrire(&Depart, nullptr, Erreur);
    ASSERT_FALSE(Erreur);
  }
  const auto Creer = [&](bool ADeuxEcritures) {
    auto C = Base(ADeuxEcritures, &Depart);
    TRef<IErreur> Erreur;
    C->FNet->Creer(Nom, {}, Erreur);
    EXPECT_FALSE(Erreur);
    C->FOctets = LireOctetsFichier(Nom);
    return C;
  };
  // Under the same name (the file holds it): the first file makes way for the second.
  const auto Avant = Creer(true);
  TFile::Delete(Nom);
  const auto Apres = Creer(false);
  EXPECT_TRUE(Avant->FNet->EstChargee());
  EXPECT_TRUE(Apres->FNet->EstChargee());
  ASSERT_EQ(Apres->FOctets.size(), Avant->FOctets.size());
  const auto Ecart = std::mismatch(Apres->FOctets.begin(), Apres->FOctets.end(), Avant->FOctets.begin());
  EXPECT_TRUE(Ecart.first == Apres->FOctets.end()) << "first difference at byte " << (Ecart.first - Apres->FOctets.begin());

  ASSERT_EQ(Apres->FXi->NombreTables(), Avant->FXi->NombreTables());
  Integer Articles = 0;
  for (Integer I = 0; I < Avant->FXi->NombreTables(); ++I) {
    TXiClientServeur_* A = Avant->FXi->GetTableParIndice(I);
    TXiClientServeur_* B = Apres->FXi->GetTableParIndice(I);
    SCOPED_TRACE(StringVersUtf8(A->ClasseObjet().NomClasse()));
    ASSERT_EQ(A->ListeNumerosParIdent(), B->ListeNumerosParIdent());
    EXPECT_EQ(A->CompteurIdent(), B->CompteurIdent());
    TBufferTemporaire ArticleA(A);
    TBufferTemporaire ArticleB(B);
    for (Cardinal Numero : A->ListeNumerosParIdent()) {
      A->LireArticle(Numero, ArticleA.get());
      B->LireArticle(Numero, ArticleB.get());
      EXPECT_TRUE(ContenusIdentiques(ArticleA.get(), ArticleB.get(), A->Descripteur().FInfoType)) << "article " << Numero;
      ++Articles;
    }
  }
  EXPECT_GE(Articles, 4);
}

}  // namespace
}  // namespace test
}  // namespace qv
