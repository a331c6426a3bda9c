// The previous-year store over the tests' single-file bases: the ".bap" archives built from a
// file or a stream and read back, the catalogue, names, deletions, conversions (a SIGKILL at
// each step of one), the year declared from a next-year preparation file, and the preparation
// files' saved copies.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "admin/ExceptionFichierExistant.h"
#include "admin/ImplGestionBasePreparationAnneeSuivante.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "admin/LecteurZip.h"
#include "app/InformationApplication.h"
#include "core/config/Xml.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/QVFile.h"
#include "store/ListeNetBases.h"
#include "store/NetFormatter.h"
#include "tests/support/admin/RepertoiresEssai.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// A test base that opens its files as the server opens a base.
class TBaseAnneeEssai : public TBaseEssai {
 public:
  using TBaseEssai::TBaseEssai;
  // Turns a verdict of 0 into 1 for code 1 alone and passes everything else through. For example,
  // 0 with code 1 gives 1, 0 with code 2 stays 0, and a non-zero verdict of the parent class is
  // never masked.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TBaseEssai::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// Test bases of the instantiator's version; a base read gets its version from its file.
class TInstanciateurAnneeEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurBase)
 public:
  TInstanciateurAnneeEssai() : TObjetInterfacable(true) {}
  // Fills only the second pointer; the first one, unnamed here, is left as the caller passed it.
  // FVersion is read at each call, so a test that changes it affects the bases created afterwards,
  // not those already built.
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>&, std::unique_ptr<TNetBase>& ANetBase) override {
    auto* Base = Construire<TBaseAnneeEssai>(Construire<TInstanciateurEssai>(), FVersion, ANumero);
    Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    // ANetBase takes ownership here. The raw pointer served only to set the formatter list through
    // the concrete type before the handover.
    ANetBase.reset(Base);
  }
  TNetBase* GetNetBasePubliee() override { return nullptr; }
  void Publier(TNetBase*) override {}
  // Tests set this to version 20 to write an old base, then put it back to 21 before opening the
  // store that has to convert it.
  TypeVersion FVersion = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
};

// The year of the base being built (the current base): from 1 September to 30 June.
class TInfosAnneeEssai : public TObjetInterfacable, public virtual IInfosAnneeScolaire {
  QV_INTERFACES(TObjetInterfacable, IInfosAnneeScolaire)
 public:
  TInfosAnneeEssai() : TObjetInterfacable(true) {}
  // Ignores the base passed in and reads the year from the current base, so the builder must have
  // made its own base current before asking. A year of 2011 gives 2011-09-01 and 2012-06-30. If
  // the current base is null or of another type, ASSERT_NE returns from this function and both
  // dates keep the caller's values.
  void GetDatesAnneeScolaire(TBaseXi*, TDateTime& ADebut, TDateTime& AFin) override {
    auto* Base = dynamic_cast<TBaseEssai*>(GetNetBaseCourante());
    ASSERT_NE(Base, nullptr);
    const Word Annee = static_cast<Word>(Base->Parametres()->FAnnee);
    ADebut = EncodeDate(Annee, 9, 1);
    AFin = EncodeDate(Annee + 1, 6, 30);
  }
};

// The version is the only thing that varies between calls. It tells the store which program
// version it runs as, and has to agree with the instantiator's FVersion when a test plays an older
// server.
TRef<IInformationApplication> Application(std::initializer_list<Byte> AVersion) {
  return TRef<IInformationApplication>(Creer<TInformationApplication>(true, 1, CreerVersion(AVersion, u"VELTRAC"), u"VELTRAC",
                                                                      u" Serveur VELTRAC", u"Serveur", u"", u"", u"VELTRAC",
                                                                      u"Serveur")
                                           .get());
}

// Copies byte for byte with no change of encoding; the iterator range keeps zero bytes, which
// archives contain.
std::string Octets(const TBytes& A) { return std::string(A.begin(), A.end()); }
TBytes EnOctets(const std::string& A) { return TBytes(A.begin(), A.end()); }

// Wires a real store and a real preparation manager to test doubles for the folders, the school
// year and the creation of bases. The doubles belong to the fixture and are shared by all the
// stores that a test creates.
class BasesAnneesPrecedentes : public StoreTest {
 protected:
  // The two folders must exist before a path is asked for: a registered folder that is missing
  // makes the preparation manager throw, as the last test checks.
  void SetUp() override {
    StoreTest::SetUp();
    fs::create_directories(FDossier.Chemin() / "bap");
    fs::create_directories(FDossier.Chemin() / "prep");
    FRepertoires->FChemins[CCodeRepertoireAnneePrecedente] = FDossier.Texte("bap");
    FRepertoires->FChemins[CCodeRepertoirePreparationAnneeSuivante] = FDossier.Texte("prep");
  }
  // The list of bases is reached through a free function and not through the fixture, so it is
  // emptied here to keep a base of one test out of the next.
  void TearDown() override { GetListeBases().Vider(); }

  // Each call creates a new store over the same folder. A second store therefore knows only what
  // the first one wrote to disk, which is how the tests imitate a restart of the server.
  TRef<TGestionBasesAnneesPrecedentes> Magasin(std::initializer_list<Byte> AVersion = {21, 0, 0, 15}) {
    return TRef<TGestionBasesAnneesPrecedentes>(
        Creer<TGestionBasesAnneesPrecedentes>(Application(AVersion), TRef<IInfosAnneeScolaire>(FInfos.get()),
                                              TRef<IGestionBasePreparationAnneeSuivante>(FPreparation.get()),
                                              TRef<IInstanciateurBase>(FInstanciateur.get()),
                                              TRef<IGestionnaireRepertoire>(FRepertoires.get()))
            .get());
  }

  // A base file of the instantiator's version: that year, ELEVES 1 2 3.
  void EcrireBase(const String& ANom, Cardinal AAnnee) {
    // Takes the version from the instantiator at this moment, so FVersion must be set before the
    // call when an old file is wanted.
    auto Base = NouvelleBase(FInstanciateur->FVersion);
    Base->SetIdentifiant(IdentifiantEssai);
    Base->SetNomFichier(ANom, false);
    Base->Parametres()->FAnnee = AAnnee;
    Base->Donnee(u"ELEVES")->FValeurs = {1, 2, 3};
    TRef<IErreur> Erreur;
    // The file has to be created before it can be written. Both calls report into the same Erreur,
    // which is checked once after the second.
    Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
    Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  }

  // A ".bap" of a base file of that year, with its dates.
  TBytes Archive(Cardinal AAnnee, TDateTime* ADebut = nullptr, TDateTime* AFin = nullptr) {
    // The year is part of the file name, so Archive(2011) and Archive(2012) use separate source
    // files. They lie beside the "bap" folder, not in it, and so never show up in a listing of the
    // store.
    const String Nom = FDossier.Fichier(("Lycee" + std::to_string(AAnnee) + ".vlt").c_str());
    EcrireBase(Nom, AAnnee);
    TMemoryStream Flux;
    TDateTime Debut = 0, Fin = 0;
    // The dates are results: the builder gets them from FInfos, which reads the year of the base
    // being built.
    TConstructeurArchiveAnneePrecedente::ConstruireDepuisFichier(&Flux, Nom, FInfos.get(), FInstanciateur.get(), nullptr,
                                                                 Debut, Fin);
    if (ADebut) *ADebut = Debut;
    if (AFin) *AFin = Fin;
    return TBytes(Flux.Memory(), Flux.Memory() + Flux.GetSize());
  }

  // A next-year preparation file of that year whose base is a base file of that year.
  void Preparation(Cardinal AAnnee) {
    // The source is called Prep.vlt, but its entry in the zip is Lycee.vlt. A test that finds
    // "Lycee.vlt" in the catalogue thus knows that the name came from the archive.
    const String Vlt = FDossier.Fichier("Prep.vlt");
    EcrireBase(Vlt, AAnnee);
    // The manager chooses the path and the callback writes the zip there. The final true lets a
    // preparation already present for that year be replaced.
    FPreparation->ConstruirePreparation(
        [&](const String& ANom) {
          TEcrivainZip Zip(ANom);
          // Emplacement carries the base name without extension, while the entry added below has
          // ".vlt".
          Zip.AjouterOctets(u"ContenuArchive.xml",
                            "<InfosArchive PAS_AnneeScolaire=\"" + std::to_string(AAnnee) +
                                "\"><Base Emplacement=\"Lycee\"/></InfosArchive>");
          Zip.AjouterOctets(u"Lycee.vlt", Octets(LireOctetsFichier(Vlt)));
          Zip.Terminer();
        },
        static_cast<Integer>(AAnnee), true);
  }

  // The values of ELEVES of a base stream read back (AVersion: the version it was written by).
  std::vector<Integer> ElevesDe(const TBytes& AEntree, String* AVersion = nullptr) {
    auto Base = NouvelleBase();
    // The formatter used here expects a four-byte length ahead of the data, which the store's
    // content does not have. A base of 1000 bytes becomes a stream of 1004 whose first four bytes
    // hold 1000.
    TMemoryStream AvecTaille;
    const LongInt Taille = static_cast<LongInt>(AEntree.size());
    AvecTaille.WriteBuffer(&Taille, 4);
    AvecTaille.WriteBuffer(AEntree.data(), static_cast<Int64>(AEntree.size()));
    // Writing left the position at the end; without this the formatter would find nothing to read.
    AvecTaille.SetPosition(0);
    const auto F = TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(&AvecTaille, &TEncoding::UTF8(), false);
    TRef<IErreur> Erreur;
    Base->LireDepuisFlux(F.get(), nullptr, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    if (AVersion) *AVersion = VersionEnChaine(TronquerVersion(Base->GetVersionOrigine(), 3), u".");
    return Base->Donnee(u"ELEVES")->FValeurs;
  }

  // Looks the name up in the list, with exact case, and returns the first match, or an empty
  // string when there is none. Tests need it because AjouterBase is called without getting the new
  // identifier back.
  String Identifiant(TGestionBasesAnneesPrecedentes& AMagasin, const String& ANom) {
    TArrayInfosBaseAnneePrecedente Liste;
    AMagasin.RecupererListe(Liste);
    for (const auto& B : Liste)
      if (B.Nom == ANom) return B.Identifiant;
    return {};
  }

  // Must stay declared before FPreparation, whose initializer uses it: members are initialized in
  // order of declaration.
  TRef<TRepertoiresEssai> FRepertoires{Creer<TRepertoiresEssai>().get()};
  TRef<TInstanciateurAnneeEssai> FInstanciateur{Creer<TInstanciateurAnneeEssai>().get()};
  TRef<TInfosAnneeEssai> FInfos{Creer<TInfosAnneeEssai>().get()};
  TRef<TGestionBasePreparationAnneeSuivante> FPreparation{
      Creer<TGestionBasePreparationAnneeSuivante>(TRef<IGestionnaireRepertoire>(FRepertoires.get())).get()};
};

TEST_F(BasesAnneesPrecedentes, UneArchiveAjouteeSeRelitEtResteAuCatalogue) {
  TDateTime Debut = 0, Fin = 0;
  const TBytes Bap = Archive(2011, &Debut, &Fin);
  EXPECT_EQ(Debut, EncodeDate(2011, 9, 1));
  EXPECT_EQ(Fin, EncodeDate(2012, 6, 30));
  // The build switched to a slot of its own and back, and freed it.
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  EXPECT_FALSE(EstNetBaseAssignee(0));
  {
    TArchiveZipLue Zip;
    Zip.OuvrirOctets(Octets(Bap));
    // Two entries and no more: the base itself and its descriptor.
    ASSERT_EQ(Zip.Entrees().size(), 2u);
    EXPECT_NE(Zip.Chercher(u"AnneePrecedente.base"), nullptr);
    const TDocumentXml Descriptif = TDocumentXml::Analyser(Zip.Lire(*Zip.Chercher(u"ContenuArchive.xml")));
    EXPECT_EQ(Descriptif.Racine().Nom(), u"InfosArchive");
  }
  auto M = Magasin();
  // The end date is passed before the start date. Both have the same type, so a swap would compile
  // and show only in the DateDebut and DateFin checks below.
  M->AjouterBase(u"2011/2012", u"Lycee.vlt", Bap, false, Fin, Debut);
  const String Id = Identifiant(*M, u"2011/2012");
  ASSERT_TRUE(EstIdentifiantBaseAnneePrecedente(Id));
  EXPECT_EQ(M->GetNomFichierBase(Id), FDossier.Texte("bap") + u"/" + Id + u".bap");
  // The archive is stored exactly as received, not rebuilt.
  EXPECT_EQ(LireOctetsFichier(M->GetNomFichierBase(Id)), Bap);

  // A new store reads the catalogue back, the fingerprint computed from the file.
  auto Relu = Magasin();
  TArrayInfosBaseAnneePrecedente Liste;
  Relu->RecupererListe(Liste);
  ASSERT_EQ(Liste.size(), 1u);
  // This is the name given to AjouterBase; the file the archive was built from is Lycee2011.vlt.
  EXPECT_EQ(Liste[0].NomBaseChoisie, u"Lycee.vlt");
  EXPECT_EQ(Liste[0].DateDebut, Debut);
  EXPECT_EQ(Liste[0].DateFin, Fin);
  EXPECT_EQ(Liste[0].Empreinte, EmpreinteFichier(M->GetNomFichierBase(Id)));
  EXPECT_EQ(Liste[0].Empreinte.size(), 32u);
  EXPECT_EQ(std::vector<Cardinal>({Liste[0].NoVersion, Liste[0].NoSousVersion, Liste[0].NoRelease}),
            std::vector<Cardinal>({21, 0, 0}));
  TBytes Contenu;
  Relu->GetContenu(Id, true, Contenu);
  EXPECT_EQ(ElevesDe(Contenu), std::vector<Integer>({1, 2, 3}));
  String Nom, Empreinte;
  TypeVersion Version;
  ASSERT_TRUE(Relu->GetInfosBase(Id, Nom, Version, Empreinte));
  EXPECT_EQ(Nom, u"2011/2012");
  EXPECT_EQ(Empreinte, Liste[0].Empreinte);
  // The catalogue's layout.
  const TDocumentXml Catalogue = TDocumentXml::Analyser(Octets(LireOctetsFichier(Relu->NomCatalogue())));
  const auto Bases = Catalogue.Racine().SelectionnerNoeuds(u"BASESANNEESPRECEDENTES[@VERSION='1']/BASE");
  ASSERT_EQ(Bases.size(), 1u);
  std::vector<String> Noms;
  // Text nodes between the elements are skipped. The comparison that follows depends on order, and
  // the list has no fingerprint element, in line with its being computed from the file.
  for (const TNoeudXml& E : Bases[0].Enfants())
    if (E.EstElement()) Noms.push_back(E.Nom());
  EXPECT_EQ(Noms, std::vector<String>({u"IDENTIFIANTBASE", u"NOM", u"BASECHOISIE", u"DATEDEBUT", u"DATEFIN", u"VERSION",
                                       u"SOUSVERSION", u"RELEASE", u"BASEPREPARATIONANNEESUIVANTE"}));
  EXPECT_EQ(Bases[0].SelectionnerNoeuds(u"DATEDEBUT")[0].Texte(), u"2011-09-01");
}

TEST_F(BasesAnneesPrecedentes, RefusSansRienChanger) {
  auto M = Magasin();
  M->AjouterBase(u"2011/2012", u"Lycee.vlt", Archive(2011), false, 0, 0);
  const String Id = Identifiant(*M, u"2011/2012");
  const TBytes Catalogue = LireOctetsFichier(M->NomCatalogue());
  const TBytes Bap = Archive(2012);
  // Names are sorted because directory iteration has no defined order, and two listings could
  // otherwise differ with the same files.
  const auto Fichiers = [&] {
    std::vector<std::string> N;
    for (const auto& E : fs::directory_iterator(FDossier.Chemin() / "bap")) N.push_back(E.path().filename().string());
    std::sort(N.begin(), N.end());
    return N;
  };
  const auto Avant = Fichiers();
  // A zip with a second Base location, or no entry for it, or cut short.
  const auto ZipDe = [&](const std::string& ADescriptif, bool AAvecEntree) {
    const String Nom = FDossier.Fichier("autre.zip");
    {
      // The writer lives in its own block so that it is destroyed before the file is read back.
      TEcrivainZip Zip(Nom);
      Zip.AjouterOctets(u"ContenuArchive.xml", ADescriptif);
      if (AAvecEntree) Zip.AjouterOctets(u"AnneePrecedente.base", "x");
      Zip.Terminer();
    }
    return LireOctetsFichier(Nom);
  };
  // Message is the expected start of the error text, not all of it.
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    const char16_t* Message;
  };
  // Each case should fail for one reason only. The truncated archive keeps its first half and so
  // loses the zip directory, which is at the end. The "../bap/" identifier would lead back to the
  // real archive, so its refusal must come from the form of the identifier and not from a missing
  // file.
  const TCas Cas[] = {
      {"homonyme", [&] { M->AjouterBase(u"2011/2012", u"", Bap, false, 0, 0); },
       u"Une base d'année précédente existe déjà avec ce nom (2011/2012)"},
      {"tronquée", [&] { M->AjouterBase(u"tronquée", u"", TBytes(Bap.begin(), Bap.begin() + Bap.size() / 2), false, 0, 0); },
       u"Archive de base d'année précédente invalide"},
      {"deux Base",
       [&] {
         // The entry named by the first Base does exist here, so only the second Base can cause
         // the refusal.
         M->AjouterBase(u"deux", u"",
                        ZipDe("<InfosArchive><Base Emplacement=\"AnneePrecedente.base\"/><Base Emplacement=\"b\"/></InfosArchive>", true),
                        false, 0, 0);
       },
       u"Archive de base d'année précédente invalide"},
      {"Base sans entrée",
       [&] { M->AjouterBase(u"vide", u"", ZipDe("<InfosArchive><Base Emplacement=\"AnneePrecedente.base\"/></InfosArchive>", false), false, 0, 0); },
       u"Archive de base d'année précédente invalide"},
      {"../", [&] { M->SupprimerBase(u"../bap/" + Id); }, u"Identifiant de base d'année précédente invalide : ../bap/"},
      {"chemin", [&] { M->GetNomFichierBase(u"{../../../../etc/passwd}"); }, u"Identifiant de base d'année précédente invalide"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    try {
      C.Appel();
      ADD_FAILURE() << "accepté";
    } catch (const Exception& E) {
      // Cuts the received message to the expected length, which leaves out variable endings such
      // as the identifier after "../bap/".
      EXPECT_EQ(E.Message().substr(0, String(C.Message).size()), String(C.Message));
    }
    EXPECT_EQ(LireOctetsFichier(M->NomCatalogue()), Catalogue);
    EXPECT_EQ(Fichiers(), Avant);
  }
  TBytes Contenu;
  // Lookups answer a malformed identifier with empty content or false, whereas SupprimerBase and
  // GetNomFichierBase throw.
  M->GetContenu(u"../" + Id, false, Contenu);
  EXPECT_TRUE(Contenu.empty());
  String Nom, Empreinte;
  TypeVersion Version;
  EXPECT_FALSE(M->GetInfosBase(u"../" + Id, Nom, Version, Empreinte));
}

TEST_F(BasesAnneesPrecedentes, NomEnAutreCasseRefuse) {
  auto M = Magasin();
  M->AjouterBase(u"Lycée 2011/2012", u"", Archive(2011), false, 0, 0);
  // The name differs by case alone, including the accented É, so folding only ASCII letters would
  // let it through. The archive is of another year, which leaves the name as the only clash.
  EXPECT_THROW(M->AjouterBase(u"LYCÉE 2011/2012", u"", Archive(2012), false, 0, 0), Exception);
  TArrayInfosBaseAnneePrecedente Liste;
  M->RecupererListe(Liste);
  EXPECT_EQ(Liste.size(), 1u);
}

TEST_F(BasesAnneesPrecedentes, ArchiveOteeALaMainEtSuppressions) {
  auto M = Magasin();
  M->AjouterBase(u"A", u"", Archive(2010), false, 0, 0);
  M->AjouterBase(u"B", u"", Archive(2011), false, 0, 0);
  const String A = Identifiant(*M, u"A"), B = Identifiant(*M, u"B");
  // Gives B a folder named after its identifier, next to its ".bap", so that the deletion below
  // has both to remove.
  fs::create_directories(FDossier.Chemin() / "bap" / StringVersUtf8(B) / "UTILISATEURS");
  // A's archive removed by hand: gone from the list and from the file at the next reading.
  ASSERT_TRUE(TFile::Delete(M->GetNomFichierBase(A)));
  auto Relu = Magasin();
  TArrayInfosBaseAnneePrecedente Liste;
  Relu->RecupererListe(Liste);
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_EQ(Liste[0].Identifiant, B);
  EXPECT_EQ(Octets(LireOctetsFichier(Relu->NomCatalogue())).find(StringVersUtf8(A)), std::string::npos);
  // B goes with its folder; a base without folder too.
  Relu->SupprimerBase(B);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "bap" / StringVersUtf8(B)));
  // The path can still be asked for after the deletion: it is built from the identifier without
  // needing a catalogue entry.
  EXPECT_FALSE(TFile::Exists(Relu->GetNomFichierBase(B)));
  Relu->AjouterBase(u"C", u"", Archive(2012), false, 0, 0);
  const String C = Identifiant(*Relu, u"C");
  EXPECT_NO_THROW(Relu->SupprimerBase(C));
  Relu->RecupererListe(Liste);
  EXPECT_TRUE(Liste.empty());
}

TEST_F(BasesAnneesPrecedentes, ConversionUneSeuleFoisAvecNouvelleEmpreinte) {
  // Written by version 20.
  FInstanciateur->FVersion = CreerVersion({20, 0, 0, 1}, u"VELTRAC");
  {
    // The application and the instantiator are both at version 20 here, so that the catalogue and
    // the base file agree on the old version.
    auto Ancien = Magasin({20, 0, 0, 1});
    Ancien->AjouterBase(u"2011/2012", u"", Archive(2011), false, 0, 0);
  }
  FInstanciateur->FVersion = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
  auto M = Magasin();
  const String Id = Identifiant(*M, u"2011/2012");
  String Nom, Avant, Apres, Encore;
  TypeVersion Version;
  ASSERT_TRUE(M->GetInfosBase(Id, Nom, Version, Avant));
  // Unknown to the catalogue: nothing, even with a file of that name.
  const String Etranger = u"{00000000-0000-0000-0000-000000000001}";
  // The copy is a valid archive under a well-formed identifier, so only its absence from the
  // catalogue can explain the empty content.
  fs::copy_file(StringVersUtf8(M->GetNomFichierBase(Id)), StringVersUtf8(M->GetNomFichierBase(Etranger)));
  TBytes Contenu;
  M->GetContenu(Etranger, true, Contenu);
  EXPECT_TRUE(Contenu.empty());

  std::vector<std::string> Etapes;
  // The store calls this hook at each step of a conversion; an empty list afterwards means that
  // none took place.
  M->FEtapeConversion = [&](const char* E) { Etapes.push_back(E); };
  // Not converted without asking.
  M->GetContenu(Id, false, Contenu);
  // With false the content is the ".bap" file as it stands; with true it is the base stream that
  // ElevesDe can read.
  EXPECT_EQ(Octets(Contenu), Octets(LireOctetsFichier(M->GetNomFichierBase(Id))));
  EXPECT_TRUE(Etapes.empty());
  // The test base keeps its values in its layout objects, which a change of version renews: only
  // the school base's tables outlive it; what is checked here is the base rewritten by 21.
  String Ecrite;
  M->GetContenu(Id, true, Contenu);
  ElevesDe(Contenu, &Ecrite);
  EXPECT_EQ(Ecrite, u"21.0.0");
  ASSERT_TRUE(M->GetInfosBase(Id, Nom, Version, Apres));
  EXPECT_NE(Apres, Avant);
  EXPECT_EQ(Apres, EmpreinteFichier(M->GetNomFichierBase(Id)));
  EXPECT_EQ(VersionEnChaine(Version, u"."), u"21.0.0");
  M->GetContenu(Id, true, Contenu);
  // Two readings asked for conversion but only one pair of steps was recorded: the second found
  // the base already at version 21.
  EXPECT_EQ(Etapes, std::vector<std::string>({"ArchiveConstruite", "ArchiveRemplacee"}));
  // A new store proves that the new version reached the catalogue on disk and not just the memory
  // of M.
  ASSERT_TRUE(Magasin()->GetInfosBase(Id, Nom, Version, Encore));
  EXPECT_EQ(Encore, Apres);
  EXPECT_EQ(VersionEnChaine(Version, u"."), u"21.0.0");
}

TEST_F(BasesAnneesPrecedentes, SIGKILLPendantUneConversion) {
  FInstanciateur->FVersion = CreerVersion({20, 0, 0, 1}, u"VELTRAC");
  {
    auto Ancien = Magasin({20, 0, 0, 1});
    Ancien->AjouterBase(u"2011/2012", u"", Archive(2011), false, 0, 0);
  }
  FInstanciateur->FVersion = CreerVersion({21, 0, 0, 15}, u"VELTRAC");
  String Id;
  // Copies of both files before any conversion, used to compare after the first kill and to reset
  // between the two rounds.
  TBytes Ancienne, CatalogueAncien;
  {
    auto M = Magasin();
    Id = Identifiant(*M, u"2011/2012");
    Ancienne = LireOctetsFichier(M->GetNomFichierBase(Id));
    CatalogueAncien = LireOctetsFichier(M->NomCatalogue());
  }
  for (const char* Etape : {"ArchiveConstruite", "ArchiveRemplacee"}) {
    SCOPED_TRACE(Etape);
    // The child has its own copy of memory but works on the same files, so the parent later sees
    // what the kill left on disk.
    const pid_t Fils = fork();
    ASSERT_GE(Fils, 0);
    if (Fils == 0) {
      auto M = Magasin();
      M->FEtapeConversion = [&](const char* E) {
        // SIGKILL cannot be caught, so no destructor or cleanup runs and the files stay as they
        // were at this step.
        if (std::string(E) == Etape) ::kill(::getpid(), SIGKILL);
      };
      TBytes Contenu;
      // The signal should arrive inside this call. If the step is never reached, the child leaves
      // with code 3 and the parent's WIFSIGNALED check fails. Using _exit keeps the child from
      // going on with the test program.
      M->GetContenu(Id, true, Contenu);
      ::_exit(3);
    }
    int Statut = 0;
    ASSERT_EQ(::waitpid(Fils, &Statut, 0), Fils);
    ASSERT_TRUE(WIFSIGNALED(Statut) && WTERMSIG(Statut) == SIGKILL);
    // The catalogue still lists the base, whose archive is whole: the old one, or the new one.
    auto M = Magasin();
    TArrayInfosBaseAnneePrecedente Liste;
    M->RecupererListe(Liste);
    ASSERT_EQ(Liste.size(), 1u);
    EXPECT_EQ(Liste[0].Identifiant, Id);
    const TBytes Bap = LireOctetsFichier(M->GetNomFichierBase(Id));
    // At the first step the new archive is built but not yet in place, so the old bytes must still
    // be there. After the second step the test asks only for a valid archive.
    if (std::string(Etape) == "ArchiveConstruite") {
      EXPECT_EQ(Bap, Ancienne);
    }
    EXPECT_NO_THROW(VerifierArchiveAnneePrecedente(Octets(Bap), LimitesArchiveAnneePrecedente()));
    TBytes Contenu;
    // Works from either state: an archive still old is converted now, and one already replaced
    // must read as version 21 as well.
    M->GetContenu(Id, true, Contenu);
    String Ecrite;
    ElevesDe(Contenu, &Ecrite);
    EXPECT_EQ(Ecrite, u"21.0.0");
    // Converted by this reading: the next child starts from the old archive and catalogue again.
    EcrireOctetsFichier(M->GetNomFichierBase(Id), Ancienne);
    EcrireOctetsFichier(M->NomCatalogue(), CatalogueAncien);
  }
}

TEST_F(BasesAnneesPrecedentes, AnneeDeclareeDeuxFois) {
  auto M = Magasin();
  // Without a preparation file.
  try {
    M->DeclarerAnnee(2012, false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    // Compares the 18 characters of "Fichier inexistant" and leaves the rest of the message free.
    EXPECT_EQ(E.Message().substr(0, 18), u"Fichier inexistant");
  }
  Preparation(2012);
  M->DeclarerAnnee(2012, false);
  // The name is derived from the declared year: 2012 gives "2012/2013".
  const String Premier = Identifiant(*M, u"2012/2013");
  ASSERT_FALSE(Premier.empty());
  TArrayInfosBaseAnneePrecedente Liste;
  M->RecupererListe(Liste);
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_TRUE(Liste[0].BasePreparationAnneeSuivante);
  EXPECT_EQ(Liste[0].NomBaseChoisie, u"Lycee.vlt");
  EXPECT_EQ(Liste[0].DateDebut, EncodeDate(2012, 9, 1));
  const TBytes Catalogue = LireOctetsFichier(M->NomCatalogue());
  try {
    M->DeclarerAnnee(2012, false);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"L'année 2012-2013 a déjà été déclarée");
  }
  EXPECT_EQ(LireOctetsFichier(M->NomCatalogue()), Catalogue);
  // With true the year is declared again: a new identifier replaces the first, whose archive is
  // deleted, and the list still holds one base.
  M->DeclarerAnnee(2012, true);
  const String Second = Identifiant(*M, u"2012/2013");
  EXPECT_NE(Second, Premier);
  M->RecupererListe(Liste);
  EXPECT_EQ(Liste.size(), 1u);
  EXPECT_FALSE(TFile::Exists(M->GetNomFichierBase(Premier)));
  EXPECT_TRUE(TFile::Exists(M->GetNomFichierBase(Second)));
  // Year 0 reads the catalogue again.
  EXPECT_NO_THROW(M->DeclarerAnnee(0, false));
  M->RecupererListe(Liste);
  EXPECT_EQ(Liste.size(), 1u);
}

TEST_F(BasesAnneesPrecedentes, PreparationsSauvegardees) {
  EXPECT_EQ(FPreparation->GetNomFichierPreparation(2012), FDossier.Texte("prep") + u"/2012-2013/PreparationAS.zip");
  // Fixes the clock. A TDateTime counts days, so 10.5 / 24 adds ten and a half hours and gives
  // 10:30, the time found in the saved names below.
  FPreparation->FMaintenant = [] { return EncodeDate(2013, 6, 30) + 10.5 / 24; };
  const String Nom = FPreparation->GetNomFichierPreparation(2012);
  // Returns a builder that holds its own copy of the text, since the parameter is gone by the time
  // the manager calls it.
  const auto Ecrire = [](const std::string& AContenu) {
    return [AContenu](const String& ANom) { EcrireOctetsFichier(ANom, EnOctets(AContenu)); };
  };
  FPreparation->ConstruirePreparation(Ecrire("un"), 2012, false);
  EXPECT_THROW(FPreparation->ConstruirePreparation(Ecrire("deux"), 2012, false), TExceptionFichierExistant);
  EXPECT_EQ(Octets(LireOctetsFichier(Nom)), "un");
  // Twice in one minute: both earlier files kept.
  FPreparation->ConstruirePreparation(Ecrire("deux"), 2012, true);
  // Replacing "un" saved it as 2013_06_30_10_30.zip. Now "deux" is saved in the same minute, so
  // its name takes the suffix _1 and does not overwrite the first copy.
  FPreparation->ConstruirePreparation(Ecrire("trois"), 2012, true);
  EXPECT_EQ(Octets(LireOctetsFichier(Nom)), "trois");
  const fs::path Sauvegardes = FDossier.Chemin() / "prep" / "2012-2013" / "SauvegardeAS";
  EXPECT_EQ(Octets(LireOctetsFichier(Utf8VersString((Sauvegardes / "2013_06_30_10_30.zip").string()))), "un");
  EXPECT_EQ(Octets(LireOctetsFichier(Utf8VersString((Sauvegardes / "2013_06_30_10_30_1.zip").string()))), "deux");
  // A builder that fails leaves the file in place.
  EXPECT_THROW(FPreparation->ConstruirePreparation([](const String&) { throw Exception(u"échec"); }, 2012, true), Exception);
  EXPECT_EQ(Octets(LireOctetsFichier(Nom)), "trois");
  // No folder registered, or a missing one.
  FRepertoires->FChemins[CCodeRepertoirePreparationAnneeSuivante] = FDossier.Texte("absent");
  // The folder is looked up again at each call, so a change in FChemins takes effect on the
  // existing FPreparation.
  EXPECT_THROW(FPreparation->GetNomFichierPreparation(2012), Exception);
  FRepertoires->FChemins.erase(CCodeRepertoirePreparationAnneeSuivante);
  EXPECT_THROW(FPreparation->GetNomFichierPreparation(2012), Exception);
}

}  // namespace
}  // namespace test
}  // namespace qv
