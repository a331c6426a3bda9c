// Whole bases: created, written, opened again with every check (format, version, missing
// files, opening modes), converted from an older layout, saved under another name, copied,
// passed through a stream; and a write cut short at any byte leaves the old base whole.
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "core/base/AuFinal.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/serial/Serialisation.h"

#include "tests/support/core/objets/ProgressionEssai.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// The in-memory side of a base, shared by the base and its clones as a base of tables is.
struct TMemoireEssai {
  // Keyed by datum name. A lookup with operator[] adds an empty vector for an unknown name, so a
  // datum that was never filled reads as zero values.
  std::map<String, std::vector<Integer>> FValeurs;
  String FEtablissement;
  Cardinal FAnnee = 0;
  String FPreferences;  // the current user's parameters
};

// Declared ahead because the datum and parameter classes below call MemoireDe before TBaseMemoire
// is complete; the cast it needs can only be compiled after that class.
class TBaseMemoire;
TMemoireEssai& MemoireDe(TNetBase* ABase);

// A stored datum whose values live in the shared memory.
class TDonneeMemoire : public TNetXi {
  QV_CLASSE(TDonneeMemoire)
 public:
  TDonneeMemoire(TNetBase* ABase, const String& ANom) : TNetXi(false, ABase, ANom), FBase(ABase) {}
  // Looks the vector up at each call instead of keeping a pointer, because ViderTables clears the
  // whole map and would leave a kept pointer dangling.
  std::vector<Integer>& Valeurs() { return MemoireDe(FBase).FValeurs[GetNom()]; }
  // The header holds only the number of values and the contents hold the values. The two
  // Deserialiser methods must read in that same order, with FNombre carrying the count from one to
  // the other.
  void SerialiserEntete(IFormatter* AFormatter, TRef<IErreur>&) override {
    AFormatter->EcrireInteger(static_cast<Integer>(Valeurs().size()));
  }
  void SerialiserContenu(IFormatter* AFormatter, TRef<IErreur>&) override {
    for (Integer V : Valeurs()) AFormatter->EcrireInteger(V);
  }
  void DeserialiserEntete(IFormatter* AFormatter, TRef<IErreur>&) override {
    AFormatter->LireInteger(FNombre);
    // The count comes from the file, so it is checked at 4 bytes a value before
    // DeserialiserContenu sizes a vector from it.
    VerifierNombreLisible(AFormatter, FNombre, 4);
  }
  void DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>&) override {
    // The vector is sized first, then each slot is read in place. Old values are dropped, so
    // reading twice does not append.
    Valeurs().assign(static_cast<size_t>(FNombre), 0);
    for (Integer& V : Valeurs()) AFormatter->LireInteger(V);
  }
  void GetNomClasse(String& ANom) override { ANom = u"TXi" + GetNom(); }
  void AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>&) override {
    // A TCommandeEssai appends its value: {1, 2, 3} with a command of 4 gives {1, 2, 3, 4}. A
    // command of another type is ignored.
    if (auto* Commande = dynamic_cast<TCommandeEssai*>(ACommande)) Valeurs().push_back(Commande->FValeur);
  }

 private:
  TNetBase* FBase;
  Integer FNombre = 0;
};
QV_DEFINIR_CLASSE(TDonneeMemoire, TNetXi)

class TParametresMemoire : public TNetFichierParametres {
  QV_CLASSE(TParametresMemoire)
 public:
  TParametresMemoire(TNetBase* ABase, const TClasseFormatterBinaire& AClasse) : TNetFichierParametres(ABase, AClasse, u".vlt") {}
  // Passed by address to the TNetBase constructor, so its parameters and return type have to match
  // what that constructor takes.
  static std::unique_ptr<TNetFichierParametres> Fabriquer(TNetBase* ABase, const TClasseFormatterBinaire& AClasse) {
    return CreerPossede<TParametresMemoire>(ABase, AClasse);
  }
  // Must read the string and then the number, in the order EcrireParametres writes them. Both go
  // straight to the shared memory, so a clone that reads them fills the same fields.
  void LireParametres(IBinaryFormatter* AFormatter) override {
    AFormatter->LireChaine(MemoireDe(GetNetBase()).FEtablissement);
    AFormatter->LireCardinal(MemoireDe(GetNetBase()).FAnnee);
  }
  void EcrireParametres(IBinaryFormatter* AFormatter) override {
    AFormatter->EcrireChaine(MemoireDe(GetNetBase()).FEtablissement);
    AFormatter->EcrireCardinal(MemoireDe(GetNetBase()).FAnnee);
  }
};
QV_DEFINIR_CLASSE(TParametresMemoire, TNetFichierParametres)

// The files of these bases: the layout of store/NetDatabaseFormatter.h without the base header
// (the datum count of a base header covers one file only), each file with its parameter
// section (empty but in the main file).
class TFormatterMultiFichier : public TNetDatabaseFormatter {
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  bool AvecEnteteNetBase() override { return false; }
  void EcrireEntete(TRef<IErreur>& AErreur) override {
    TNetDatabaseFormatter::EcrireEntete(AErreur);
    // The main file supports INetFichierParametres and gets its section from TParametresMemoire.
    // The others get a tag and a zero here, so that a section follows the header in them too.
    if (!Supports<INetFichierParametres>(GetFichier())) {
      EcrireChaine(u"PARAM");
      EcrireInteger(0);
    }
  }
};

class TClasseFormatterMultiFichier : public TClasseNetDatabaseFormatter {
 public:
  static const TClasseFormatterMultiFichier& Instance() {
    // Built at the first call and never deleted, so the reference stays valid even while other
    // static objects are being destroyed.
    static const TClasseFormatterMultiFichier& L = *new TClasseFormatterMultiFichier;
    return L;
  }
  String NomClasse() const override { return u"TFormatterMultiFichier"; }
  Word GetSignature() const override { return 2897; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
  // The formatter is created from this very class object and wrapped at once in a unique_ptr,
  // which hands its ownership to the caller.
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override {
    return std::unique_ptr<TNetFormatter>(Construire<TFormatterMultiFichier>(*this, AFichier, AFlux, ALibererFlux));
  }
};

class TListeMultiFichier : public TListeNetFormatterClass {
 protected:
  void DeclarerFormatters() override {
    // One format serves both for writing and for recognising a file, so what these tests write is
    // detected by the same class when opened again.
    FClasseEcriture = &TClasseFormatterMultiFichier::Instance();
    FClassesDetection = {&TClasseFormatterMultiFichier::Instance()};
  }
};

// Changes only the list of file formats; the rest of the behaviour, including the journal read by
// the stream test, comes from TInstanciateurEssai.
class TInstanciateurMultiFichier : public TInstanciateurEssai {
 public:
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override {
    AListe = TRef<IListeNetFormatterClass>(Construire<TListeMultiFichier>());
  }
};

const TypeVersion V21 = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
const TypeVersion V22 = CreerVersion({22, 0, 0, 3}, u"VELTRAC");

// Layouts: before 22, the data ELEVES and CLASSES in the main file and ANCIENS in ".anc";
// from 22, ELEVES and CLASSES in the main file and NOTES in ".not".
class TBaseMemoire : public TNetBase {
 public:
  // Chooses the instantiator, then delegates. With AInstanciateur false a null pointer is passed
  // on, which is how NouvelleInstance builds its clones.
  TBaseMemoire(TMemoireEssai* AMemoire, TypeVersion AVersionProgramme, Cardinal AEtats = 0, bool AInstanciateur = true)
      : TBaseMemoire(AMemoire, std::move(AVersionProgramme), AEtats,
                     AInstanciateur ? Construire<TInstanciateurMultiFichier>() : nullptr) {}
  // The same instantiator pointer goes to TNetBase and to FInstanciateur, so a test can look at
  // the object the base really uses.
  TBaseMemoire(TMemoireEssai* AMemoire, TypeVersion AVersionProgramme, Cardinal AEtats, TInstanciateurEssai* AInstanciateur)
      : TNetBase(0, &TParametresMemoire::Fabriquer, nullptr, AInstanciateur,
                 TClasseFormatterBinaire::DeBinaryFormatter(), AEtats, nullptr),
        FInstanciateur(AInstanciateur),
        FMemoire(AMemoire),
        FVersionProgramme(std::move(AVersionProgramme)) {
    // Records the events in the order they are raised. The handler captures this and writes to
    // members of the derived class, which is why the destruction event must return before touching
    // them.
    GetGestionnaireEvenements().Event<TEvenementNetBase>().Add(
        TEvenementNetBase(CleIdentite, 1, [this](TNetBase*, TypeEvenementNetBase E) {
          if (E == evt_DestructionBase) return;  // raised once this object's members are gone
          FEvenements.push_back(E);
          // The conversion state is sampled here because it is already cleared when Ouvrir
          // returns; a test could not see it afterwards.
          if (E == evt_FinLectureDonnees) FConversionPendantLecture = AEtat(EB_Conversion);
        }));
  }

  TypeVersion GetVersionProgramme() override { return FVersionProgramme; }
  void InstancierNetDonnees() override {
    const bool Ancienne = VersionInferieure(TronquerVersion(GetVersion(), 1), CreerVersion({22}));
    // The extension given with each datum decides which file holds it. Two data share ".vlt", so
    // either layout makes two files and three data.
    AjouterNetDonnee(u".vlt", std::make_unique<TDonneeMemoire>(this, u"ELEVES"));
    AjouterNetDonnee(u".vlt", std::make_unique<TDonneeMemoire>(this, u"CLASSES"));
    if (Ancienne)
      AjouterNetDonnee(u".anc", std::make_unique<TDonneeMemoire>(this, u"ANCIENS"));
    else
      AjouterNetDonnee(u".not", std::make_unique<TDonneeMemoire>(this, u"NOTES"));
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    // The inherited verdict is kept except in one case: a 0 for code 1 becomes 1 while FAccepte is
    // set. A non-zero verdict, such as a refused version, is never overridden.
    const Integer Verdict = TNetBase::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 && FAccepte ? 1 : Verdict;
  }
  // Each file header read from a stream empties the tables again; the files read before stay.
  void ViderTables() override {
    // During a read of several files the tables must survive: clearing at the header of ".anc"
    // would lose the ELEVES and CLASSES just read from ".vlt".
    if (!AEtat(EB_Lecture)) FMemoire->FValeurs.clear();
    TNetBase::ViderTables();
  }
  std::unique_ptr<TNetBase> NouvelleInstance(Integer, TClasseFichierParametres, TMulticastEventsManager*,
                                             const TClasseFormatterBinaire&, Cardinal AEtats, TBaseXi*) override {
    // The clone works on the same TMemoireEssai, so whatever it reads or writes is the data of the
    // base it came from. It gets no instantiator of its own.
    return CreerPossede<TBaseMemoire>(FMemoire, FVersionProgramme, AEtats, false);
  }
  bool GereParametresUtilisateur(bool) override { return FParametresUtilisateur; }
  void LireParametresUtilisateur(IBinaryFormatter* AFormatter, IProgression*, TRef<IErreur>&) override {
    AFormatter->LireChaine(FMemoire->FPreferences);
  }
  void EcrireParametresUtilisateur(IBinaryFormatter* AFormatter, TRef<IErreur>&) override {
    AFormatter->EcrireChaine(FMemoire->FPreferences);
  }
  void ControlerApresLecture() override {
    // Thrown once the data have been read, which lets a test check that a base already filled is
    // still unloaded.
    if (FRefuser) throw EExceptionControlePostLecture(String(u"refusée"));
  }
  void SignalerFichiersManquants(const std::vector<TNetFichier*>& AFichiers) override {
    // Keeps the names without their folder, so that the expected lists do not depend on the
    // temporary directory.
    for (TNetFichier* F : AFichiers) FManquants.push_back(ExtractFileName(F->GetNomComplet()));
  }
  // Plays the part of the dialog: each call hands out the next name of FNomsChoisis and removes
  // it. An empty list returns false, which stands for a user who cancels.
  bool ChoisirNomFichier(const String&, String& ANom, bool& ASupprimer) override {
    if (FNomsChoisis.empty()) return false;
    ANom = FNomsChoisis.front();
    FNomsChoisis.erase(FNomsChoisis.begin());
    ASupprimer = false;
    return true;
  }

  std::vector<Integer>& Valeurs(const char16_t* ANom) { return FMemoire->FValeurs[ANom]; }
  Integer Compter(TypeEvenementNetBase AEvenement) const {
    return static_cast<Integer>(std::count(FEvenements.begin(), FEvenements.end(), AEvenement));
  }

  // Null in a clone. A test may use it only on a base built with the default arguments.
  TInstanciateurEssai* FInstanciateur;
  // Not owned: the memory has to outlive the base and its clones. The tests declare it before the
  // base, so it is destroyed after it.
  TMemoireEssai* FMemoire;
  TypeVersion FVersionProgramme;
  // Set to false, it leaves the verdict of VerifierLisible at 0, and a good file is then refused
  // as invalid.
  bool FAccepte = true;
  bool FParametresUtilisateur = false;
  bool FRefuser = false;
  bool FConversionPendantLecture = false;
  std::vector<TypeEvenementNetBase> FEvenements;
  std::vector<String> FManquants;
  std::vector<String> FNomsChoisis;
};

// The cast is unchecked, so ABase must be a TBaseMemoire. That holds here because the data and
// parameter files are created only by such a base.
TMemoireEssai& MemoireDe(TNetBase* ABase) { return *static_cast<TBaseMemoire*>(ABase)->FMemoire; }

// Keeps what it is told of the opening attempts.
class TVerrouillageEssai : public TObjetInterfacable, public virtual IGestionResultatVerrouillageFichier {
  QV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
 public:
  TVerrouillageEssai() : TObjetInterfacable(true) {}
  // Writes one line per failed attempt: the mode as a number, the files at fault, then the mode
  // tried next. "echec 2 ecole.vlt -> 1" is a read-write failure followed by a read-only attempt;
  // 0 after the arrow means no mode is left.
  void EchecVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode, const std::vector<String>& AFichiers,
                         TypeModeOuvertureFichier ASuivant) override {
    String Noms;
    for (const String& F : AFichiers) Noms += ExtractFileName(F) + u" ";
    FJournal.push_back(u"echec " + Utf8VersString(std::to_string(AMode)) + u" " + Noms + u"-> " +
                       Utf8VersString(std::to_string(ASuivant)));
  }
  void SuccesVerrouillage(TNetBase*, TypeModeOuvertureFichier AMode) override {
    FJournal.push_back(u"succes " + Utf8VersString(std::to_string(AMode)));
  }
  std::vector<String> FJournal;
};

class TCompactageEssai : public TObjetInterfacable, public virtual ICompactageNetBase {
  QV_INTERFACES(TObjetInterfacable, ICompactageNetBase)
 public:
  explicit TCompactageEssai(std::function<bool(const String&)> AAction) : TObjetInterfacable(true), FAction(std::move(AAction)) {}
  bool Compacter(const String& ANom, TypeProduitQuorvale AProduit, IProgression*, const TypeVersion& AVersion) override {
    ++FAppels;
    EXPECT_EQ(AProduit, PQV_VELTRAC);
    EXPECT_EQ(VersionEnChaine(AVersion, u"."), u"21.0.0.15");
    return FAction(ANom);
  }
  std::function<bool(const String&)> FAction;
  Integer FAppels = 0;
};

class OuvertureBase : public StoreTest {
 protected:
  // The base keeps the address of AMemoire, so the caller's object must live longer than the
  // returned base.
  std::unique_ptr<TBaseMemoire> Nouvelle(TMemoireEssai& AMemoire, const TypeVersion& AVersion = V21) {
    return CreerPossede<TBaseMemoire>(&AMemoire, AVersion);
  }

  // A base of that version opened on ANom (AErreur: the opening's error).
  std::unique_ptr<TBaseMemoire> Ouverte(TMemoireEssai& AMemoire, const String& ANom, TRef<IErreur>& AErreur,
                                        const TypeVersion& AVersion = V21) {
    auto Base = Nouvelle(AMemoire, AVersion);
    Base->Ouvrir(ANom, {}, AErreur);
    return Base;
  }

  // A base of that version created at ANom with values, then closed.
  void CreerBase(const String& ANom, const TypeVersion& AVersion = V21) {
    TMemoireEssai Memoire;
    auto Base = Nouvelle(Memoire, AVersion);
    TRef<IErreur> Erreur;
    // The values are set in the callback, which runs inside Creer before the files are written.
    Base->Creer(ANom, {}, Erreur, nullptr, 0, 0, nullptr, [&](TNetBase*) {
      Memoire.FValeurs[u"ELEVES"] = {1, 2, 3};
      Memoire.FValeurs[u"CLASSES"] = {10};
      Memoire.FEtablissement = u"Lycée Hoche";
      Memoire.FAnnee = 2011;
    });
    ASSERT_FALSE(Erreur);
    ASSERT_TRUE(Base->EstChargee());
  }

  static std::vector<String> FichiersDuDossier(const fs::path& ADossier) {
    std::vector<String> Noms;
    // Subfolders are walked but only regular files are kept. The iteration order is unspecified,
    // hence the sort before any comparison.
    for (const auto& E : fs::recursive_directory_iterator(ADossier))
      if (E.is_regular_file()) Noms.push_back(Utf8VersString(fs::relative(E.path(), ADossier).string()));
    std::sort(Noms.begin(), Noms.end());
    return Noms;
  }

  // Turns the outcome of an action into text that a table of cases can compare. An EExceptionNet
  // gives the messages of its error, and its handler comes first so that they win over what(). An
  // action that throws nothing gives "(rien)", so an expected message is then reported as missing.
  static String MessageDe(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (EExceptionNet& E) {
      return MessagesErreur(E.GetErreur().get());
    } catch (const std::exception& E) {
      return Utf8VersString(E.what());
    }
    return u"(rien)";
  }
};

// Follows one base through creation, a change, a save, a close and an opening by a second base
// with a separate memory. That separation proves that the values compared at the end came from the
// disk.
TEST_F(OuvertureBase, UneBaseCreeeEcriteEtRouverteAvecSesDonnees) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  TMemoireEssai Memoire;
  auto Base = Nouvelle(Memoire);
  Base->FParametresUtilisateur = true;
  TRef<IErreur> Erreur;
  std::vector<std::string> Ordre;
  // The 3 and the 1 given here come back in the name of the user file, 01_00000003.util.
  Base->Creer(Nom, {}, Erreur, nullptr, 3, 1, nullptr, [&](TNetBase* ABase) {
    EXPECT_EQ(ABase, Base.get());
    Memoire.FValeurs[u"ELEVES"] = {1, 2, 3};
    Memoire.FEtablissement = u"Lycée Hoche";
  });
  ASSERT_FALSE(Erreur);
  EXPECT_TRUE(Base->EstChargee());
  EXPECT_FALSE(Base->AEtat(EB_Creation));
  EXPECT_EQ(Base->GetModeOuverture(), GOF_LectureEcriture);
  EXPECT_EQ(Base->GetIdentifiant().size(), 38u);
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()),
            (std::vector<String>{u"ecole.anc", u"ecole.vlt", u"ecole/UTILISATEURS/01_00000003.util"}));
  // Creation ends with a read of what it has just written, so the end-of-read event is raised once
  // even though Ouvrir was never called.
  EXPECT_EQ(Base->Compter(evt_FinLectureBase), 1);
  // What was written was read back into memory.
  EXPECT_EQ(Base->Valeurs(u"ELEVES"), (std::vector<Integer>{1, 2, 3}));

  // Changed, saved with the user's parameters.
  Base->Valeurs(u"CLASSES") = {7, 8};
  Memoire.FPreferences = u"vue liste";
  // The two numbers are passed here as 1, 3, where Creer and Ouvrir take 3, 1. Reading "vue liste"
  // back further down shows that both orders reach the same user file.
  Base->Enregistrer(1, 3, Erreur, nullptr, 1, nullptr);
  ASSERT_FALSE(Erreur);
  // The files must be let go before the second base asks for them in read-write, because a file
  // held by a writer makes that mode fail.
  Base->FermerFichiers();
  Base.reset();

  TMemoireEssai Relue;
  auto Autre = Nouvelle(Relue);
  Autre->FParametresUtilisateur = true;
  TRef<TVerrouillageEssai> Verrouillage(Construire<TVerrouillageEssai>());
  TRef<TProgressionEssai> Progression(Construire<TProgressionEssai>());
  Autre->Ouvrir(Nom, {}, Erreur, Verrouillage.get(), 3, 1, Progression.get());
  EXPECT_FALSE(Erreur);
  EXPECT_TRUE(Autre->EstChargee());
  EXPECT_EQ(Autre->GetModeOuverture(), GOF_LectureEcriture);  // the default list
  // A single line shows that the first mode tried was obtained: 2 is read-write, and no failure
  // came before it.
  EXPECT_EQ(Verrouillage->FJournal, (std::vector<String>{u"succes 2"}));
  EXPECT_EQ(Autre->GetProduitOrigine(), PQV_VELTRAC);
  EXPECT_EQ(Relue.FValeurs[u"ELEVES"], (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(Relue.FValeurs[u"CLASSES"], (std::vector<Integer>{7, 8}));
  EXPECT_EQ(Relue.FEtablissement, u"Lycée Hoche");
  EXPECT_EQ(Relue.FPreferences, u"vue liste");
  // Events in order; an existing user file is announced twice.
  EXPECT_EQ(Autre->FEvenements,
            (std::vector<TypeEvenementNetBase>{evt_NomBaseChange, evt_FinLectureDonnees, evt_ChargementBaseChange,
                                               evt_FinLectureParametresUtilisateurs,
                                               evt_FinLectureParametresUtilisateurs, evt_FinLectureBase}));
  EXPECT_EQ(Progression->FTitres.front(), u"Lecture de la base " + Nom);
  // The two files are ".vlt" and ".anc" and the three data are ELEVES, CLASSES and ANCIENS, so 5
  // steps. ANCIENS counts although it holds no value.
  EXPECT_EQ(Progression->FMaximum, 2 + 3);
  EXPECT_EQ(Progression->FPosition, 2 + 3);  // two files, three data
  EXPECT_EQ(Progression->FTerminee, 1);

  // Another user has no file: announced once.
  Autre->FermerFichiers();
  // Emptied so that the count below covers only the second opening, made by the same object.
  Autre->FEvenements.clear();
  Autre->Ouvrir(Nom, {}, Erreur, nullptr, 4, 1, nullptr);
  EXPECT_EQ(Autre->Compter(evt_FinLectureParametresUtilisateurs), 1);
}

// Each refusal arrives as an exception, and the base must end as if it had never been opened: no
// name, no mode, nothing loaded. The quick check of EstFichierBaseLisible has to agree with Ouvrir
// in each case.
TEST_F(OuvertureBase, LesControlesDuFormatRefusentEtDechargent) {
  const String Bonne = FDossier.Fichier("ecole.vlt");
  CreerBase(Bonne);
  const String Invalide = FDossier.Fichier("invalide.vlt");
  EcrireOctetsFichier(Invalide, TBytes{'n', 'i', 'm', 'p', 'o', 'r', 't', 'e'});
  const String Future = FDossier.Fichier("future.vlt");
  CreerBase(Future, CreerVersion({22, 1, 0, 0}, u"VELTRAC"));

  struct Cas {
    const char* Nom;
    String Fichier;
    bool Accepte;
    String Message;
  };
  const std::vector<Cas> Tous = {
      {"absent", FDossier.Fichier("absent.vlt"), true, u"Le fichier n'existe pas !"},
      {"invalide", Invalide, true, u"Fichier invalide"},
      {"version ultérieure", Future, true, u"Lecture de base ultérieure impossible"},
      {"classe qui n'accepte rien", Bonne, false, u"Fichier invalide"},
  };
  for (const Cas& C : Tous) {
    SCOPED_TRACE(C.Nom);
    TMemoireEssai Memoire;
    // A new base for each case, so that the state left by one refusal cannot hide a fault in the
    // next.
    auto Base = Nouvelle(Memoire, CreerVersion({21, 5, 0, 0}, u"VELTRAC"));
    Base->FAccepte = C.Accepte;
    TRef<IErreur> Erreur;
    EXPECT_EQ(MessageDe([&] { Base->Ouvrir(C.Fichier, {}, Erreur); }), C.Message);
    // The caller's error object stays empty because the failure travels in the exception.
    EXPECT_FALSE(Erreur);
    EXPECT_FALSE(Base->EstChargee());
    EXPECT_TRUE(Base->GetNomFichier().empty());
    EXPECT_EQ(Base->GetModeOuverture(), GOF_Aucun);
    EXPECT_FALSE(Base->EstFichierBaseLisible(C.Fichier));
  }
  TMemoireEssai Memoire;
  EXPECT_TRUE(Nouvelle(Memoire)->EstFichierBaseLisible(Bonne));
  // This memory was empty, so the readability check did read the parameter section. It lands here
  // because the memory is shared by the base and its clones.
  EXPECT_EQ(Memoire.FEtablissement, u"Lycée Hoche");

  // A base refused after its read is unloaded and lets go of its files.
  auto Refusee = Nouvelle(Memoire);
  Refusee->FRefuser = true;
  TRef<IErreur> Erreur;
  EXPECT_THROW(Refusee->Ouvrir(Bonne, {}, Erreur), EExceptionControlePostLecture);
  EXPECT_FALSE(Refusee->EstChargee());
  EXPECT_EQ(Refusee->GetFichier(0)->GetHandle(), nullptr);
  auto Ecrivain = Nouvelle(Memoire);
  // An exclusive opening fails if anyone still holds the file. Refusee is still alive at this
  // point, so success proves that the refusal itself released the locks.
  Ecrivain->Ouvrir(Bonne, {GOF_LectureEcritureExclusive}, Erreur);
  EXPECT_TRUE(Ecrivain->EstChargee());
}

// The modes are tried from left to right until one is obtained for the files. The outside writer
// opened below holds only the main file, which blocks read-write but still allows read-only.
TEST_F(OuvertureBase, LesModesDOuvertureSontEssayesDansLOrdre) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom);
  // Another writer holds the main file.
  std::unique_ptr<TFichierReseau> Autre = TFichierReseau::CreerSurFichier(
      Nom, false, false, false, TClasseFormatterBinaire::DeBinaryFormatter(), GOF_LectureEcriture);

  TMemoireEssai Memoire;
  auto Lecteur = Nouvelle(Memoire);
  TRef<TVerrouillageEssai> Verrouillage(Construire<TVerrouillageEssai>());
  // The handler is set on the base here and not passed to Ouvrir. Both references share one
  // object, so the test can still read its journal.
  Lecteur->SetGestionnaireVerrouillage(TRef<IGestionResultatVerrouillageFichier>(Verrouillage.get()));
  TRef<IErreur> Erreur;
  Lecteur->Ouvrir(Nom, {GOF_LectureEcriture, GOF_LectureSeule}, Erreur);
  EXPECT_TRUE(Lecteur->EstChargee());
  EXPECT_EQ(Lecteur->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_EQ(Verrouillage->FJournal, (std::vector<String>{u"echec 2 ecole.vlt -> 1", u"succes 1"}));
  EXPECT_EQ(Memoire.FValeurs[u"ELEVES"], (std::vector<Integer>{1, 2, 3}));

  // With one mode that fails, the handler hears of no next mode, and the read cannot be made.
  TMemoireEssai Autre2;
  auto Refuse = Nouvelle(Autre2);
  Refuse->SetGestionnaireVerrouillage(TRef<IGestionResultatVerrouillageFichier>(Verrouillage.get()));
  Verrouillage->FJournal.clear();
  // The outside writer still holds the file, so the only mode asked for fails and nothing can be
  // read. The failure is reported to the handler first, then thrown.
  EXPECT_THROW(Refuse->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur), EExceptionLectureFichier);
  EXPECT_EQ(Verrouillage->FJournal, (std::vector<String>{u"echec 2 ecole.vlt -> 0"}));
  EXPECT_EQ(Refuse->GetModeOuverture(), GOF_Aucun);

  // While creating, a failed attempt removes the files it created.
  const String Neuve = FDossier.Fichier("neuve.vlt");
  std::unique_ptr<TFichierReseau> Notes;
  {
    TMemoireEssai M;
    auto Creation = Nouvelle(M, V22);
    // The version is fixed before the files are opened, since InstancierNetDonnees reads it to
    // choose ".not" over ".anc".
    Creation->SetVersion(V22, true);
    Creation->SetNomFichier(Neuve, false);
    // The second file exists and is held while the main one does not exist yet. The attempt
    // therefore fails after neuve.vlt has been created, which is the case that needs undoing.
    EcrireOctetsFichier(FDossier.Fichier("neuve.not"), TBytes{});
    Notes = TFichierReseau::CreerSurFichier(FDossier.Fichier("neuve.not"), false, false, false,
                                            TClasseFormatterBinaire::DeBinaryFormatter(), GOF_LectureEcriture);
    Verrouillage->FJournal.clear();
    // Set by hand because OuvrirFichiers is called directly, without Creer; this state is what
    // makes a failed attempt remove its files.
    Creation->AjouterEtat(EB_Creation);
    Creation->OuvrirFichiers({GOF_LectureEcriture}, 0, Verrouillage.get());
    EXPECT_EQ(Verrouillage->FJournal, (std::vector<String>{u"echec 2 neuve.not -> 0"}));
    EXPECT_FALSE(TFile::Exists(Neuve));
    EXPECT_EQ(Creation->GetFichier(0)->GetHandle(), nullptr);
  }
}

// The missing file must be named to the base through SignalerFichiersManquants, and the failed
// opening must not leave an empty ecole.not behind, which would hide the loss next time.
TEST_F(OuvertureBase, UnFichierManquantEstSignaleEtLOuvertureEchoue) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom, V22);
  ASSERT_TRUE(TFile::Delete(FDossier.Fichier("ecole.not")));
  TMemoireEssai Memoire;
  auto Base = Nouvelle(Memoire, V22);
  TRef<IErreur> Erreur;
  // Should nothing be thrown, MessageDe returns "(rien)", which lacks the text searched for, so
  // the check still fails.
  EXPECT_NE(MessageDe([&] { Base->Ouvrir(Nom, {}, Erreur); }).find(u"non verrouillé"), String::npos);
  EXPECT_EQ(Base->FManquants, (std::vector<String>{u"ecole.not"}));
  EXPECT_FALSE(Base->EstChargee());
  EXPECT_FALSE(TFile::Exists(FDossier.Fichier("ecole.not")));
}

// A version 21 base opened by a version 22 program is converted in memory only. The disk changes
// at the next full write, and until then the old files remain the sole good copy.
TEST_F(OuvertureBase, UneBaseAncienneEstConvertieEtSesAnciensFichiersSupprimesApresEcriture) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom, V21);
  TMemoireEssai Memoire;
  auto Base = Nouvelle(Memoire, V22);
  TRef<TProgressionEssai> Progression(Construire<TProgressionEssai>());
  TRef<IErreur> Erreur;
  Base->Ouvrir(Nom, {}, Erreur, nullptr, 0, 0, Progression.get());
  ASSERT_TRUE(Base->EstChargee());
  // The state was on when the data had been read, as recorded by the event handler, and is off
  // once the opening is over.
  EXPECT_TRUE(Base->FConversionPendantLecture);
  EXPECT_FALSE(Base->AEtat(EB_Conversion));
  // After the conversion the base carries the program's version, while the version of the file it
  // came from stays available apart.
  EXPECT_EQ(VersionEnChaine(Base->GetVersion(), u"."), u"22.0.0.3");
  EXPECT_EQ(VersionEnChaine(Base->GetVersionOrigine(), u"."), u"21.0.0.15");
  EXPECT_EQ(Progression->FTitres.front(), u"Conversion de la base de 21.0.0.15 en 22.0.0.3");
  // Fatal if null, because the next line dereferences the list.
  ASSERT_NE(Base->FichiersObsoletes(), nullptr);
  // ".anc" has no datum in the version 22 layout. ".vlt" exists in both layouts, so it is
  // rewritten and not listed as obsolete.
  EXPECT_EQ(*Base->FichiersObsoletes(), (std::vector<String>{FDossier.Fichier("ecole.anc")}));
  EXPECT_EQ(Memoire.FValeurs[u"ELEVES"], (std::vector<Integer>{1, 2, 3}));

  // The old layout's file stays until the new layout is written whole.
  EXPECT_TRUE(TFile::Exists(FDossier.Fichier("ecole.anc")));
  Base->Valeurs(u"NOTES") = {15};
  Base->Enregistrer(0, 0, Erreur, nullptr, 1, nullptr);
  ASSERT_FALSE(Erreur);
  // The list goes back to null, not to an empty list, once the obsolete files have been deleted.
  EXPECT_EQ(Base->FichiersObsoletes(), nullptr);
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()), (std::vector<String>{u"ecole.not", u"ecole.vlt"}));
  Base->FermerFichiers();

  TMemoireEssai Relue;
  auto Nouvelle22 = Nouvelle(Relue, V22);
  Nouvelle22->Ouvrir(Nom, {}, Erreur);
  EXPECT_EQ(Relue.FValeurs[u"NOTES"], (std::vector<Integer>{15}));
  EXPECT_EQ(Relue.FValeurs[u"CLASSES"], (std::vector<Integer>{10}));
  // The file is now at version 22, so a second opening converts nothing and finds nothing to
  // delete.
  EXPECT_EQ(Nouvelle22->FichiersObsoletes(), nullptr);
}

// Commands appended by version 21 are not replayed by a version 22 conversion. The opening asks
// the compaction hook, once, for a file without pending commands, then starts again; if commands
// remain, it gives up.
TEST_F(OuvertureBase, DesCommandesSurUneBaseAConvertirDemandentUnCompactageUnique) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom, V21);
  // A command appended by version 21.
  {
    // The block ends the life of this base, so its files are released before the bytes are taken
    // and the file is opened again.
    TMemoireEssai Memoire;
    TRef<IErreur> Erreur;
    auto Base = Ouverte(Memoire, Nom, Erreur, V21);
    TCommandeModificationPossedee Commande(Construire<TCommandeEssai>(false, Base->TrouverNetDonnee(u"ELEVES"), 4));
    // Adds the command to the file without rewriting the data: ELEVES is still stored as {1, 2, 3}
    // with a pending 4.
    Base->GetFichier(0)->EcrireCommandes({Commande.get()}, Erreur);
    ASSERT_FALSE(Erreur);
  }
  // Reference for the checks below: an abandoned opening must leave the file exactly as it was,
  // its command included.
  const TBytes AvecCommande = LireOctetsFichier(Nom);

  // Without a compaction hook, or with one that does not help, the read is abandoned.
  auto Compactage = [&](std::function<bool(const String&)> AAction) {
    return TRef<TCompactageEssai>(Construire<TCompactageEssai>(std::move(AAction)));
  };
  for (const bool AvecHook : {false, true}) {
    TMemoireEssai Memoire;
    auto Base = Nouvelle(Memoire, V22);
    // This hook claims success but changes nothing. The count of 1 shows that the opening does not
    // ask again in a loop when commands are still there.
    TRef<TCompactageEssai> Hook = Compactage([](const String&) { return true; });
    if (AvecHook) Base->SetCompactage(TRef<ICompactageNetBase>(Hook.get()));
    TRef<IErreur> Erreur;
    try {
      Base->Ouvrir(Nom, {}, Erreur);
      ADD_FAILURE() << "opened";
    } catch (EExceptionAbandonLecture& E) {
      EXPECT_EQ(E.Cause(), ErreurInconnue);
      EXPECT_FALSE(E.GetErreur());
    }
    EXPECT_EQ(Hook->FAppels, AvecHook ? 1 : 0);
    EXPECT_FALSE(Base->EstChargee());
    EXPECT_EQ(LireOctetsFichier(Nom), AvecCommande);
  }

  // A hook that rewrites the file whole (version 21 applies its commands): opened again.
  TMemoireEssai Memoire;
  auto Base = Nouvelle(Memoire, V22);
  // Opening with version 21 applies the pending command, and the full save then writes {1, 2, 3,
  // 4} as plain data with no command left. The local base is destroyed on return, before the
  // version 22 opening is tried again.
  TRef<TCompactageEssai> Hook = Compactage([&](const String& ANom) {
    TMemoireEssai M;
    auto Ancienne = Nouvelle(M, V21);
    TRef<IErreur> E;
    Ancienne->Ouvrir(ANom, {}, E);
    Ancienne->Enregistrer(0, 0, E, nullptr, 0, nullptr);
    return !E;
  });
  Base->SetCompactage(TRef<ICompactageNetBase>(Hook.get()));
  TRef<IErreur> Erreur;
  Base->Ouvrir(Nom, {}, Erreur);
  EXPECT_TRUE(Base->EstChargee());
  EXPECT_EQ(Hook->FAppels, 1);
  EXPECT_EQ(Memoire.FValeurs[u"ELEVES"], (std::vector<Integer>{1, 2, 3, 4}));
}

// Each cut of the write, at every few bytes, kills the writer; the old base is still there whole.
TEST_F(OuvertureBase, UneEcritureInterrompueAChaqueOctetLaisseLAncienneBaseEntiere) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom);
  const TBytes Ancienne = LireOctetsFichier(Nom);
  const TBytes AncienneAnc = LireOctetsFichier(FDossier.Fichier("ecole.anc"));

  TMemoireEssai Memoire;
  TRef<IErreur> Erreur;
  auto Base = Ouverte(Memoire, Nom, Erreur);
  Base->Valeurs(u"ELEVES") = {4, 5, 6, 7, 8, 9};
  // ELEVES goes from 3 values to 6, and 3 more values of 4 bytes make 12 bytes.
  const Int64 TailleNouvelle = static_cast<Int64>(Ancienne.size()) + 12;

  // In this process: the disk refuses every byte past the limit.
  {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit Avant;
    ::getrlimit(RLIMIT_FSIZE, &Avant);
    // Runs on every way out of the block. Putting the default signal action back matters as much
    // as the limit: a child inherits an ignored signal, and the children forked below have to be
    // killed by SIGXFSZ.
    TAuFinal Retour([&] { ::setrlimit(RLIMIT_FSIZE, &Avant); ::signal(SIGXFSZ, SIG_DFL); });
    for (const rlim_t Limite : {rlim_t{0}, rlim_t{100}, rlim_t{300}}) {
      struct rlimit Limitee = Avant;
      // Only the soft limit is lowered. The hard limit stays, so an ordinary process may raise the
      // soft one again afterwards.
      Limitee.rlim_cur = Limite;
      ::setrlimit(RLIMIT_FSIZE, &Limitee);
      // With the signal ignored, a write past the limit returns an error instead of killing the
      // process, and the save turns it into this exception.
      EXPECT_THROW(Base->Enregistrer(0, 0, Erreur, nullptr, 1, nullptr), EExceptionEcritureFichier);
      ::setrlimit(RLIMIT_FSIZE, &Avant);
      EXPECT_EQ(LireOctetsFichier(Nom), Ancienne);
      EXPECT_TRUE(Base->EstChargee());
      // The writing state must be cleared after a failure, as the next round saves the same base
      // again.
      EXPECT_FALSE(Base->AEtat(EB_Ecriture));
    }
  }
  // The failed saves must leave no partial or temporary file behind.
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()), (std::vector<String>{u"ecole.anc", u"ecole.vlt"}));

  // In a child killed at the Nth byte: the file on disk is the old one, or the new one whole.
  for (Int64 Coupure = 0; Coupure <= TailleNouvelle + 4; Coupure += 7) {
    SCOPED_TRACE(Coupure);
    // The child gets a copy of the open base with its changed values. Whatever happens to it, the
    // parent's copy is intact for the next cut.
    const pid_t Fils = ::fork();
    ASSERT_GE(Fils, 0);
    if (Fils == 0) {
      // The default action of SIGXFSZ dumps core, so the core size is set to zero to keep the many
      // killed children from leaving dumps.
      struct rlimit Coeur = {0, 0};
      ::setrlimit(RLIMIT_CORE, &Coeur);
      // RLIMIT_FSIZE bounds the size a file can reach, so Coupure is the offset at which the write
      // is cut.
      struct rlimit Limite = {static_cast<rlim_t>(Coupure), static_cast<rlim_t>(Coupure)};
      ::setrlimit(RLIMIT_FSIZE, &Limite);
      // The child leaves only through _exit, so it never runs the parent's destructors or the rest
      // of the test. Code 2 marks an exception, which the parent treats as a failure because only
      // death by signal is expected.
      try {
        TRef<IErreur> E;
        Base->Enregistrer(0, 0, E, nullptr, 1, nullptr);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    int Statut = 0;
    ASSERT_EQ(::waitpid(Fils, &Statut, 0), Fils);
    // True only for a normal exit with code 0, that is, a save that went through to the end.
    const bool Termine = WIFEXITED(Statut) && WEXITSTATUS(Statut) == 0;
    if (!Termine) {
      EXPECT_TRUE(WIFSIGNALED(Statut) && WTERMSIG(Statut) == SIGXFSZ) << Statut;
      EXPECT_EQ(LireOctetsFichier(Nom), Ancienne);
    }
    TMemoireEssai Relue;
    auto Lecteur = Nouvelle(Relue);
    // Read-only, because the parent's base still holds the files as a writer.
    Lecteur->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
    ASSERT_TRUE(Lecteur->EstChargee());
    EXPECT_EQ(Relue.FValeurs[u"ELEVES"], Termine ? (std::vector<Integer>{4, 5, 6, 7, 8, 9}) : (std::vector<Integer>{1, 2, 3}));
    EXPECT_EQ(Relue.FEtablissement, u"Lycée Hoche");
    if (Termine) {
      // The write can only finish once the limit has reached the new size. The loop must then
      // stop, because the disk now holds the new base and the comparisons with the old bytes no
      // longer apply.
      EXPECT_GE(Coupure, TailleNouvelle);
      break;
    }
  }
}

// After the save the base works on the new files and the old ones keep their last saved contents.
// Companion files follow only if their extension is asked for.
TEST_F(OuvertureBase, EnregistrerSousPasseLaBaseSurSesNouveauxFichiersAvecSesAnnexes) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom);
  EcrireOctetsFichier(FDossier.Fichier("ecole.sav"), TBytes{1, 2});
  EcrireOctetsFichier(FDossier.Fichier("ecole.cfg"), TBytes{3});
  fs::create_directories(FDossier.Chemin() / "ecole" / "UTILISATEURS");
  EcrireOctetsFichier(FDossier.Fichier("ecole/UTILISATEURS/01_00000003.util"), TBytes{4});

  TMemoireEssai Memoire;
  TRef<IErreur> Erreur;
  auto Base = Ouverte(Memoire, Nom, Erreur);
  Base->Valeurs(u"CLASSES") = {10, 11};

  // To the current name: only written, no file changes hands.
  TInfosFichierEnregistrerSous Infos;
  // No dialog: the target name is taken from FNomFichierControle. The calls further down that pass
  // no Infos do go through ChoisirNomFichier.
  Infos.FChoixUtilisateur = false;
  Infos.FNomFichierControle = Nom;
  Base->EnregistrerSous({}, nullptr, Erreur, nullptr, &Infos, true, false, {u".sav"}, 0, 0);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Base->GetNomFichier(), Nom);
  // Nothing was added or removed: ".vlt", ".anc", ".sav", ".cfg" and the user file make 5.
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()).size(), 5u);

  // To another name: the base goes on there; the companions asked for go along.
  const String Copie = FDossier.Fichier("copie.vlt");
  Infos.FNomFichierControle = Copie;
  // The extension is given in upper case and still matches ecole.sav. ecole.cfg was not asked for
  // and stays behind, while the user folder goes along.
  Base->EnregistrerSous({}, nullptr, Erreur, nullptr, &Infos, true, false, {u".SAV"}, 0, 0);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Base->GetNomFichier(), Copie);
  EXPECT_FALSE(Base->AEtat(EB_ChangementFichiers));
  EXPECT_NE(Base->GetFichier(0)->GetHandle(), nullptr);
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()),
            (std::vector<String>{u"copie.anc", u"copie.sav", u"copie.vlt", u"copie/UTILISATEURS/01_00000003.util",
                                 u"ecole.anc", u"ecole.cfg", u"ecole.sav", u"ecole.vlt",
                                 u"ecole/UTILISATEURS/01_00000003.util"}));
  // The new files are held by the base.
  EXPECT_THROW(TFichierReseau::CreerSurFichier(Copie, false, false, false, TClasseFormatterBinaire::DeBinaryFormatter(),
                                               GOF_LectureEcriture),
               EStreamError);
  // Changes now go to the new files.
  Base->Valeurs(u"CLASSES") = {12};
  // Written to copie.vlt, now the base's own file. This is why the loop below finds {10, 11} in
  // the old file, from the first save, and {12} in the new one.
  Base->Enregistrer(0, 0, Erreur, nullptr, 1, nullptr);
  Base->FermerFichiers();
  for (const auto& [Fichier, Classes] : {std::pair{Nom, std::vector<Integer>{10, 11}}, std::pair{Copie, std::vector<Integer>{12}}}) {
    TMemoireEssai Relue;
    auto Lecteur = Nouvelle(Relue);
    Lecteur->Ouvrir(Fichier, {GOF_LectureSeule}, Erreur);
    EXPECT_EQ(Relue.FValeurs[u"CLASSES"], Classes);
  }

  // The dialog: a refusal cancels; a name whose files cannot be had is asked again.
  Base->Ouvrir(Copie, {}, Erreur);
  // With no name to give, ChoisirNomFichier returns false, and the save reports it as an abandon
  // by the user.
  Base->FNomsChoisis.clear();
  EXPECT_THROW(Base->EnregistrerSous({}, nullptr, Erreur, nullptr, nullptr, false, false, {}, 0, 0),
               EExceptionAbandonUtilisateur);
  const String Tenue = FDossier.Fichier("tenue.vlt");
  EcrireOctetsFichier(Tenue, TBytes{});
  // The exclusive hold makes the first name unusable. The method must then ask for another name
  // instead of failing.
  auto Tenant = TFichierReseau::CreerSurFichier(Tenue, false, false, false, TClasseFormatterBinaire::DeBinaryFormatter(),
                                                GOF_LectureEcritureExclusive);
  Base->FNomsChoisis = {Tenue, FDossier.Fichier("libre.vlt")};
  Base->EnregistrerSous({}, nullptr, Erreur, nullptr, nullptr, false, false, {}, 0, 0);
  EXPECT_EQ(Base->GetNomFichier(), FDossier.Fichier("libre.vlt"));
  // Both names were consumed, which proves that the question was asked twice.
  EXPECT_TRUE(Base->FNomsChoisis.empty());
}

// Only the extension changes, from ecole.vlt to ecole.v22, so old and new main files would sit
// side by side under one base name. For a converted base the old one is removed, and ".anc" goes
// with it as obsolete.
TEST_F(OuvertureBase, UnEnregistrerSousQuiNeChangeQueLExtensionSupprimeLAncienFichierDUneBaseConvertie) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom, V21);
  TMemoireEssai Memoire;
  TRef<IErreur> Erreur;
  auto Base = Ouverte(Memoire, Nom, Erreur, V22);
  TInfosFichierEnregistrerSous Infos;
  Infos.FChoixUtilisateur = false;
  Infos.FNomFichierControle = FDossier.Fichier("ecole.v22");
  Base->EnregistrerSous({}, nullptr, Erreur, nullptr, &Infos, false, false, {}, 0, 0);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()), (std::vector<String>{u"ecole.not", u"ecole.v22"}));
}

// Unlike EnregistrerSous, the base keeps its name and its open files. The copy takes the values in
// memory, whereas CopierFichiers duplicates the files byte for byte.
TEST_F(OuvertureBase, UneCopieSousUnAutreNomLaisseLaBaseSurSesFichiers) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom);
  EcrireOctetsFichier(FDossier.Fichier("ecole.sav"), TBytes{1});
  EcrireOctetsFichier(FDossier.Fichier("ecole.bak"), TBytes{2});
  TMemoireEssai Memoire;
  TRef<IErreur> Erreur;
  auto Base = Ouverte(Memoire, Nom, Erreur);
  Base->Valeurs(u"ELEVES") = {42};

  // The name differs only by case and still counts as the base's own file. The refusal comes back
  // in Erreur, without an exception.
  Base->EnregistrerUneCopieSous(FDossier.Fichier("ECOLE.VLT"), false, Erreur);
  EXPECT_EQ(MessagesErreur(Erreur.get()), u"Appel EnregistrerUneCopieSous avec même fichier que la base source");

  const String Copie = FDossier.Fichier("copie.vlt");
  // The target files already exist with other contents. They have to be replaced, or the reading
  // below would fail.
  EcrireOctetsFichier(Copie, TBytes{9, 9, 9});
  EcrireOctetsFichier(FDossier.Fichier("copie.anc"), TBytes{9});
  // Only ".sav" is asked for, so ecole.bak gets no copy. The same Erreur is passed again and must
  // come back empty, without the message of the refusal above.
  Base->EnregistrerUneCopieSous(Copie, {u".sav"}, Erreur, true, false, false);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Base->GetNomFichier(), Nom);
  EXPECT_TRUE(Base->GetFichier(0)->EstOuvertValide());
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()),
            (std::vector<String>{u"copie.anc", u"copie.sav", u"copie.vlt", u"ecole.anc", u"ecole.bak", u"ecole.sav",
                                 u"ecole.vlt"}));
  TMemoireEssai Relue;
  auto Lecteur = Nouvelle(Relue);
  Lecteur->Ouvrir(Copie, {GOF_LectureSeule}, Erreur);
  // The 42 was set in memory and never saved by this test, so the copy was made from the data and
  // not from the old file.
  EXPECT_EQ(Relue.FValeurs[u"ELEVES"], (std::vector<Integer>{42}));

  // A target held by another writer: the copy cannot create it and says so.
  Lecteur->FermerFichiers();
  auto Tenant = TFichierReseau::CreerSurFichier(Copie, false, false, false, TClasseFormatterBinaire::DeBinaryFormatter(),
                                                GOF_LectureEcriture);
  Base->EnregistrerUneCopieSous(Copie, false, Erreur);
  EXPECT_EQ(MessagesErreur(Erreur.get()), u"Impossible de créer le fichier " + Copie);

  // The files themselves, copied to another base name.
  Base->CopierFichiers(FDossier.Fichier("brute.vlt"), Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(LireOctetsFichier(FDossier.Fichier("brute.anc")), LireOctetsFichier(FDossier.Fichier("ecole.anc")));
  EXPECT_EQ(LireOctetsFichier(FDossier.Fichier("brute.vlt")), LireOctetsFichier(Nom));
}

// Covers the ways a base makes files: creation, full save, copy from memory with a companion, and
// raw copy. Each result must have the same permissions.
TEST_F(OuvertureBase, LesFichiersCreesDUneBaseNeSontLisiblesQueParSonProprietaire) {
  // Whatever the process's mask lets through, a file the base creates is 0600.
  const mode_t AncienMasque = ::umask(0);
  const TAuFinal RetablirMasque([&] { ::umask(AncienMasque); });
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom);
  EcrireOctetsFichier(FDossier.Fichier("ecole.sav"), TBytes{1});
  TMemoireEssai Memoire;
  TRef<IErreur> Erreur;
  auto Base = Ouverte(Memoire, Nom, Erreur);
  Base->Valeurs(u"ELEVES") = {42};
  Base->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  Base->EnregistrerUneCopieSous(FDossier.Fichier("copie.vlt"), {u".sav"}, Erreur, true, false, false);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  Base->CopierFichiers(FDossier.Fichier("brute.vlt"), Erreur);
  ASSERT_FALSE(Erreur);
  for (const String& Fichier : FichiersDuDossier(FDossier.Chemin())) {
    if (Fichier == u"ecole.sav") continue;  // written by the test
    struct stat Infos {};
    ASSERT_EQ(::stat(StringVersUtf8(FDossier.Fichier(StringVersUtf8(Fichier).c_str())).c_str(), &Infos), 0);
    // 07777 drops the file type and keeps the permission, set-id and sticky bits, so an extra bit
    // of those kinds would show too.
    EXPECT_EQ(Infos.st_mode & 07777, 0600u) << StringVersUtf8(Fichier);
  }
  // Makes sure the loop did look at the files of each operation and did not pass on a missing one.
  EXPECT_EQ(FichiersDuDossier(FDossier.Chemin()),
            (std::vector<String>{u"brute.anc", u"brute.vlt", u"copie.anc", u"copie.sav", u"copie.vlt", u"ecole.anc",
                                 u"ecole.sav", u"ecole.vlt"}));
}

// A companion has the base's name followed by a single extension, whatever its case. ecole2.sav,
// ecole.v.sav and autre.sav are there to be left out.
TEST_F(OuvertureBase, ListeDesFichiersAnnexes) {
  for (const char* Nom : {"ecole.vlt", "ecole.sav", "ecole.BAK", "ecole.zip", "ecole2.sav", "ecole.v.sav", "autre.sav"})
    EcrireOctetsFichier(FDossier.Fichier(Nom), TBytes{});
  fs::create_directories(FDossier.Chemin() / "ecole" / "UTILISATEURS");
  EcrireOctetsFichier(FDossier.Fichier("ecole/UTILISATEURS/01_00000001.util"), TBytes{});
  const String Base = FDossier.Fichier("ecole.vlt");
  // Lists the companions of ecole.vlt with the folder prefix cut off. The base's own main file is
  // passed as a file to leave out, so it never shows up as its own companion.
  auto Noms = [&](std::vector<String> AExtensions, bool AUtilisateurs, bool AExclusion) {
    std::vector<String> R;
    for (const String& N : TNetBase::ListerFichiersAnnexes(Base, AExtensions, {Base}, AUtilisateurs, AExclusion))
      R.push_back(N.substr(FDossier.Fichier("").size()));
    return R;
  };
  // Without exclusion the extensions say what to take, so an empty list takes nothing.
  EXPECT_EQ(Noms({}, false, false), std::vector<String>{});
  EXPECT_EQ(Noms({}, true, false), (std::vector<String>{u"ecole/UTILISATEURS/01_00000001.util"}));
  // With exclusion the extensions say what to leave out, so an empty list takes every companion.
  EXPECT_EQ(Noms({}, false, true), (std::vector<String>{u"ecole.BAK", u"ecole.sav", u"ecole.zip"}));
  EXPECT_EQ(Noms({u".sav", u".bak"}, false, false), (std::vector<String>{u"ecole.BAK", u"ecole.sav"}));
  // The three companions present, ".bak", ".sav" and ".zip", all belong to the standard list, so
  // excluding it leaves nothing.
  EXPECT_EQ(Noms(TNetBase::GetExtensionsFichiersAnnexes(), false, true), std::vector<String>{});
  EXPECT_EQ(TNetBase::GetExtensionsFichiersAnnexes(),
            (std::vector<String>{u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch", u".cfg"}));

  // Moved under another base name, the user folder with them.
  TRef<IErreur> Erreur;
  // A move and not a copy: the ".sav" must exist under the new name and be gone under the old one.
  TNetBase::RenommerFichiersAnnexes(Base, FDossier.Fichier("lycee.vlt"), Erreur, {u".sav"}, true, false, true);
  EXPECT_FALSE(Erreur);
  EXPECT_TRUE(TFile::Exists(FDossier.Fichier("lycee.sav")));
  EXPECT_FALSE(TFile::Exists(FDossier.Fichier("ecole.sav")));
  EXPECT_TRUE(TFile::Exists(FDossier.Fichier("lycee/UTILISATEURS/01_00000001.util")));
}

// The files go one after another into a memory stream and are read by a base that has no file of
// its own.
TEST_F(OuvertureBase, UneBasePasseParUnFluxEtEnRevient) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  CreerBase(Nom);
  TMemoireEssai Memoire;
  TRef<IErreur> Erreur;
  auto Base = Ouverte(Memoire, Nom, Erreur);

  TBinaryFormatter Flux(nullptr, true);
  Base->EcrireFichiersDansFlux(&Flux, true);
  // Each file costs 4 bytes on top of its contents, so 8 bytes for the two files of this base.
  EXPECT_EQ(Flux.GetFlux()->GetSize(), Base->TailleTotale() + 4 * Base->NombreFichiers());
  // Writing leaves the position at the end; without going back to the start the reader would find
  // nothing.
  Flux.GetFlux()->SetPosition(0);

  TMemoireEssai Recue;
  auto Reception = Nouvelle(Recue);
  // The receiver has no file to take a version from, so it is given one first. It selects the
  // layout with ".anc", which has to match the files in the stream.
  Reception->SetVersion(V21, true);
  Reception->LireDepuisFlux(&Flux, nullptr, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_TRUE(Reception->EstChargee());
  EXPECT_FALSE(Reception->AEtat(EB_LectureFlux));
  EXPECT_EQ(Recue.FValeurs[u"ELEVES"], (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(Recue.FEtablissement, u"Lycée Hoche");
  EXPECT_EQ(Reception->GetProduitOrigine(), PQV_VELTRAC);
  const auto& Journal = Reception->FInstanciateur->FJournal;
  EXPECT_NE(std::find(Journal.begin(), Journal.end(), "SurFinLecture"), Journal.end());

  // A base whose files are not all accessible writes nothing.
  Base->FermerFichiers();
  // Deleted only after the base has closed its files, so that it has to find this one missing when
  // it is asked to write.
  TFile::Delete(FDossier.Fichier("ecole.anc"));
  TBinaryFormatter Vide(nullptr, true);
  EXPECT_THROW(Base->EcrireFichiersDansFlux(&Vide, true), EExceptionEcritureFichier);
  // The files are checked before the first byte goes out, so the receiver is never left with half
  // a base.
  EXPECT_EQ(Vide.GetFlux()->GetSize(), 0);
}

// The first failure comes from the callback that fills the base, the second from the disk. The
// same object serves for both, so the first one must leave it fit for a new creation.
TEST_F(OuvertureBase, UneCreationQuiEchoueFermeEtDechargeLaBase) {
  TMemoireEssai Memoire;
  auto Base = Nouvelle(Memoire);
  TRef<IErreur> Erreur;
  EXPECT_THROW(Base->Creer(FDossier.Fichier("ecole.vlt"), {}, Erreur, nullptr, 0, 0, nullptr,
                           [](TNetBase*) { throw EExceptionNet(String(u"non")); }),
               EExceptionNet);
  EXPECT_FALSE(Base->EstChargee());
  EXPECT_TRUE(Base->GetNomFichier().empty());

  // Files that cannot be written: the exception passes on, nothing stays locked.
  const String Nom = FDossier.Fichier("ecole.vlt");
  // The main file has to exist before the outside writer can hold it, and that hold makes the
  // creation fail.
  EcrireOctetsFichier(Nom, TBytes{});
  auto Tenant = TFichierReseau::CreerSurFichier(Nom, false, false, false, TClasseFormatterBinaire::DeBinaryFormatter(),
                                                GOF_LectureEcriture);
  EXPECT_ANY_THROW(Base->Creer(Nom, {}, Erreur));
  EXPECT_FALSE(Base->EstChargee());
  // Checks each file, not just the one that was held: one left open would stay locked as long as
  // the base lives.
  for (Integer I = 0; I < Base->NombreFichiers(); ++I) EXPECT_EQ(Base->GetFichier(I)->GetHandle(), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qv
