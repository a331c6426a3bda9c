// The external files, in a temporary folder: a file loads byte for byte when it is the one the
// base describes; a missing, changed, locked or misplaced file is reported by its code and
// nothing is handed over; a path that leaves its genre's root is never read; the result that
// reports it travels whole.
#include "school/tables/communication/TableCP_FichierExterne.h"

#include <filesystem>

#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/serial/AideSerialisation.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Hands the table a configuration prepared by the test and counts how often it is asked for, which
// makes the table's caching visible.
class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  explicit TInstanciateurEssai(TRef<IConfigurationFichierExterne> AConfiguration)
      : TInstanciateurConfigurationFichierExterne(nullptr), FConfiguration(std::move(AConfiguration)) {}
  // Public so that a test can compare it before and after a call on the table.
  Integer Appels = 0;

 protected:
  TRef<IConfigurationFichierExterne> InstancierConfiguration() override {
    ++Appels;
    return FConfiguration;
  }

 private:
  TRef<IConfigurationFichierExterne> FConfiguration;
};

// The digits come out in the case used by EmpreinteMD5VersHexa. Tests that need the other case
// pass the result through MinusculesAscii.
String Md5(const std::string& AContenu) {
  TypeEmpreinteMD5 E{};
  CalculerMD5(AContenu.data(), AContenu.size(), E);
  return EmpreinteMD5VersHexa(E);
}

// The code of the external-file result that the call raised; CRFEX_OK when it raised nothing.
template <class F>
TypeCompteRenduActionFichierExterne CodeLeve(F&& AAppel) {
  // Exceptions other than EResultat are not caught here, so they reach the test and make it fail
  // instead of being turned into a code.
  try {
    AAppel();
  } catch (EResultat& E) {
    const TRef<IResultatFichierExterne> R = Supports<IResultatFichierExterne>(E.GetResultat());
    // A result of another kind does not support the interface and gives a null reference; it
    // counts as an undetermined error, so it cannot pass for success.
    return R ? R->GetCompteRendu() : CRFEX_ErreurIndetermine;
  }
  return CRFEX_OK;
}

class FichiersExternes : public testing::Test {
 protected:
  void SetUp() override {
    FConfiguration = Creer<TConfigurationFichierExterne>();
    // The root lies two levels below the temporary folder, which leaves room for paths that climb
    // out of it and still end inside that folder. It is not created here; Fichier creates it with
    // the first file it writes.
    FRacine = FDossier.Chemin() / "racine" / "docs";
    FConfiguration->AjouterGenre(1, detail::DepuisCheminSysteme(FRacine));
    // Genre 2 has relative folder names, against the absolute root of genre 1, so that both forms
    // are covered.
    FConfiguration->AjouterGenre(2, u"lettres", u"originaux");
    // The fixture keeps its own reference, through which the tests read Appels after the table has
    // received the interface.
    FInstanciateur = Creer<TInstanciateurEssai>(TRef<IConfigurationFichierExterne>(FConfiguration.get()));
    FTable.SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(FInstanciateur.get()));
  }
  // A record of genre 1 and, unless AContenu is null, its file under the root ("\" separating
  // its folders); the record describes ADecrit (the content itself when null).
  Cardinal Fichier(const char16_t* AChemin, const char* AContenu, const char* ADecrit = nullptr,
                   bool AMinuscules = false) {
    // ADecrit makes the record disagree with the disk. With content "abd" and description "abc",
    // the size is 3 on both sides and only the checksum differs.
    const std::string Decrit = ADecrit ? ADecrit : (AContenu ? AContenu : "");
    if (AContenu) {
      const fs::path P = FRacine / detail::CheminSysteme(detail::NormaliserDelimiteurs(AChemin));
      fs::create_directories(P.parent_path());
      // Binary mode prevents any newline conversion, which would change the size and the checksum.
      // The temporary stream is closed at the end of the statement, so the file is complete before
      // anything reads it.
      std::ofstream(P, std::ios::binary) << AContenu;
    }
    TypeFichierExterne F{};
    // A new identifier for each call, so two records made here can clash by genre and path but not
    // by Ident.
    F.Ident = ++FIdent;
    F.Genre = 1;
    F.CheminRelatif = AChemin;
    F.Taille = static_cast<Int64>(Decrit.size());
    F.Checksum = AMinuscules ? MinusculesAscii(Md5(Decrit)) : Md5(Decrit);
    // Creation without checks lets paths such as "..\x" into the table, so it is up to the reading
    // methods to turn them down. The unique index on genre and path still applies.
    return FTable.CreerArticleSansControle(F);
  }
  std::unique_ptr<TFluxSerialisable> FFlux;
  TypeCompteRenduActionFichierExterne Charger(Cardinal ANumero) {
    // The table receives a non-null stream each time. If FFlux is null after the call,
    // ChargerFichier itself has let go of it.
    FFlux = std::make_unique<TFluxSerialisable>();
    return CodeLeve([&] { FTable.ChargerFichier(ANumero, FFlux); });
  }

  Cardinal FIdent = 0;
  DossierTemporaire FDossier;
  fs::path FRacine;
  TRef<TConfigurationFichierExterne> FConfiguration;
  TRef<TInstanciateurEssai> FInstanciateur;
  TXiFichierExterne FTable;
};

TEST_F(FichiersExternes, ChargerEtVerifierSelonLEtatDuFichier) {
  const Cardinal Bon = Fichier(u"42\\cours.doc", "contenu du cours");
  ASSERT_EQ(Charger(Bon), CRFEX_OK);
  ASSERT_TRUE(FFlux);
  // The stream is handed over rewound, so the caller can read from the first byte at once.
  EXPECT_EQ(FFlux->GetPosition(), 0);
  EXPECT_EQ(std::string(FFlux->Octets().begin(), FFlux->Octets().end()), "contenu du cours");

  const Cardinal Efface = Fichier(u"efface.txt", "x");
  fs::remove(FRacine / "efface.txt");
  const Cardinal Verrouille = Fichier(u"verrou.txt", "abc");
  // Opened after Fichier has written the file, and kept as a local variable so that the exclusive
  // lock lasts until the end of the test.
  TFileStream Verrou(detail::DepuisCheminSysteme(FRacine / "verrou.txt"), fmOpenRead | fmShareExclusive);
  // The record gives the exact size and checksum of the link's target, so nothing but the target's
  // location can cause the refusal.
  const Cardinal LienDehors = Fichier(u"lien.txt", nullptr, "dehors");
  FDossier.Ecrire("dehors.txt", "dehors");
  fs::create_symlink(FDossier.Chemin() / "dehors.txt", FRacine / "lien.txt");
  // This is where "..\x" leads from the root, and "b" below is where "a\..\..\..\b" leads: into a,
  // back to docs, then to racine, then to the temporary folder. Both files exist with the content
  // described, so a refusal cannot come from a missing file.
  FDossier.Ecrire("racine/x", "x");
  FDossier.Ecrire("b", "b");

  struct TCas {
    const char* Nom;
    Cardinal Numero;
    TypeCompteRenduActionFichierExterne Code;
    bool Place;     // a full path under the root
    bool Verifie;   // VerifierFichier's answer
    bool Conforme;  // and what it says of the file
  };
  const TCas Cas[] = {
      {"minuscules", Fichier(u"min.txt", "abc", nullptr, true), CRFEX_OK, true, true, true},
      {"effacé", Efface, CRFEX_FichierInexistant, true, true, false},
      {"même taille, autre contenu", Fichier(u"change.txt", "abd", "abc"), CRFEX_FichierDesynchroniseBase, true, true,
       false},
      {"autre taille", Fichier(u"taille.txt", "abcd", "abc"), CRFEX_FichierDesynchroniseBase, true, true, false},
      // A file that cannot be opened for reading: the check fails, the file is there.
      {"verrouillé", Verrouille, CRFEX_FichierVerrouille, true, false, true},
      {"remonte", Fichier(u"..\\x", nullptr, "x"), CRFEX_FichierInexistant, false, true, false},
      {"absolu", Fichier(u"/etc/passwd", nullptr, "x"), CRFEX_FichierInexistant, false, true, false},
      {"remonte par détour", Fichier(u"a\\..\\..\\..\\b", nullptr, "b"), CRFEX_FichierInexistant, false, true, false},
      {"lien hors racine", LienDehors, CRFEX_FichierInexistant, false, true, false},
      {"article absent", 999, CRFEX_ArticleInexistant, false, true, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(Charger(C.Numero), C.Code);
    // On any failure the stream must be gone, so that no partial content is left to the caller.
    EXPECT_EQ(FFlux == nullptr, C.Code != CRFEX_OK);
    EXPECT_EQ(FTable.GetCheminComplet(C.Numero).empty(), !C.Place);
    // There is no record to check against, so the row's last two values are not compared.
    if (C.Code == CRFEX_ArticleInexistant) continue;
    // Starts as the opposite of the expected value, so a call that leaves the output untouched
    // fails. This matters for the locked file, where the method returns false but must still set
    // the output to true.
    bool Conforme = !C.Conforme;
    EXPECT_EQ(FTable.VerifierFichier(C.Numero, Conforme), C.Verifie);
    EXPECT_EQ(Conforme, C.Conforme);
  }
  // Nothing outside the root was read or touched.
  EXPECT_EQ(FDossier.Lire("dehors.txt"), "dehors");
}

TEST_F(FichiersExternes, CheminsDesGenresEtDesFichiers) {
  // No file is written: the paths below are worked out from the record and the configuration
  // alone.
  const Cardinal N = Fichier(u"42\\sous\\cours.doc", nullptr, "x");
  EXPECT_EQ(FTable.GetCheminComplet(N), detail::DepuisCheminSysteme(FRacine / "42" / "sous" / "cours.doc"));
  EXPECT_EQ(FTable.GetChemin(N, false), u"42\\sous\\cours.doc");
  EXPECT_EQ(FTable.GetNomFichier(N), u"cours.doc");
  EXPECT_EQ(FTable.GetNomFichier(999), u"");
  EXPECT_EQ(FTable.GetRepertoireRacineDeGenre(1), detail::DepuisCheminSysteme(FRacine));
  EXPECT_EQ(FTable.GetRepertoireRacineDeGenre(5), u"");  // not declared
  EXPECT_EQ(FTable.GetSousRepertoireOriginauxDeGenre(2), u"originaux");
  EXPECT_EQ(FTable.GetRepertoireOriginauxDeGenre(2), ExpandFileName(u"originaux"));
  // The factory is asked once; a new base name asks again.
  EXPECT_EQ(FInstanciateur->Appels, 1);
  FTable.SetCheminBase(u"/bases/b.vlt");
  // The new request is made by the setter itself, as no lookup comes in between.
  EXPECT_EQ(FInstanciateur->Appels, 2);

  const String Racine = detail::DepuisCheminSysteme(FRacine);
  struct TCas {
    String Complet, Attendu;
  };
  // The second case adds "x" directly to the root's name, giving a sibling folder such as
  // "docsx/b.txt". It begins with the same characters but is not under the root, so a plain prefix
  // comparison would not do. The root itself has no relative path either.
  for (const TCas& C : {TCas{Racine + u"/a/b.txt", u"a/b.txt"}, {Racine + u"x/b.txt", u""}, {u"/ailleurs/b.txt", u""},
                        {Racine, u""}})
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDe(C.Complet, Racine), C.Attendu) << StringVersUtf8(C.Complet);
}

TEST_F(FichiersExternes, UnicitesListesEtDifferences) {
  // Created before a.txt although it sorts after it, so that the expected list A, B shows an order
  // by path and not by creation.
  const Cardinal B = Fichier(u"b.txt", nullptr, "b");
  const Cardinal A = Fichier(u"a.txt", nullptr, "a");
  EXPECT_THROW(Fichier(u"a.txt", nullptr, "autre"), EExceptionCreationImpossible);  // same genre and path
  TypeFichierExterne Autre{};
  // Far from the numbers given by Fichier, so the shared path is the only possible clash with
  // a.txt.
  Autre.Ident = 500;
  Autre.Genre = 2;
  Autre.CheminRelatif = u"a.txt";
  EXPECT_NE(FTable.CreerArticleSansControle(Autre), 0u);  // another genre
  EXPECT_TRUE(FTable.ExisteFichier(1, u"a.txt"));
  EXPECT_FALSE(FTable.ExisteFichier(3, u"a.txt"));

  // Starts with a stray value to show that the method empties the list before filling it, also
  // when the genre has no file.
  TCardinalDynArray Liste{7};
  FTable.NumerosFichiersDeGenre(1, Liste);
  EXPECT_EQ(Liste, (TCardinalDynArray{A, B}));
  FTable.NumerosFichiersDeGenre(4, Liste);
  EXPECT_TRUE(Liste.empty());

  const TypeFichierExterne Stocke = FTable.Lire(A);
  struct TCas {
    const char* Nom;
    Cardinal Numero;
    Int64 Taille;
    String Checksum;
    bool Different;
  };
  // A size of 0 or an empty checksum in the description counts as unknown and gives no difference.
  // The comparison is sensitive to case, whereas loading accepts a lowercase checksum. A missing
  // record is different even with size 0, so its absence takes precedence.
  for (const TCas& C : {TCas{"le même", A, Stocke.Taille, Stocke.Checksum, false},
                        {"autre contenu", A, 5, u"ABCD", true},
                        {"taille nulle", A, 0, u"ABCD", false},
                        {"sans empreinte", A, 5, u"", false},
                        {"empreinte en minuscules", A, Stocke.Taille, MinusculesAscii(Stocke.Checksum), true},
                        {"article absent", 999, 0, u"", true}}) {
    TypeFichierExterne D{};
    D.Taille = C.Taille;
    D.Checksum = C.Checksum;
    EXPECT_EQ(FTable.EstDifferent(C.Numero, D), C.Different) << C.Nom;
  }
}

TEST(ResultatFichierExterne, MessageEtAllerRetour) {
  // Comes before the round trip, in which the reader must rebuild the object from the bytes alone.
  TResultatFichierExterne::DeclarerClasse();
  TRef<TResultatFichierExterne> R = Creer<TResultatFichierExterne>(CRFEX_FichierVerrouille, u"x.doc");
  EXPECT_EQ(R->GetMessage(), u"Le fichier externe est utilisé par un autre processus (x.doc)");
  EXPECT_TRUE(R->EstErreur());
  EXPECT_FALSE(Creer<TResultatFichierExterne>(CRFEX_OK, u"")->EstErreur());
  // 40 is outside the enumeration; the message falls back to the undetermined error, and no
  // complement is added when it is empty.
  EXPECT_EQ(Creer<TResultatFichierExterne>(static_cast<TypeCompteRenduActionFichierExterne>(40), u"")->GetMessage(),
            u"Erreur indéterminée");

  auto F = essai::Ecrivain();
  // The object is written through one of its interfaces and queried for another after reading, so
  // both must survive the trip.
  F->EcrireInterface(static_cast<IResultat*>(R.get()), nullptr);
  const TBytes Octets = essai::Ecrits(*F);
  const TRef<IResultatFichierExterne> Lu = Supports<IResultatFichierExterne>(essai::Lecteur(Octets)->LireInterface(nullptr));
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->GetCompteRendu(), CRFEX_FichierVerrouille);
  EXPECT_EQ(Supports<IResultat>(Lu.get())->GetMessage(), R->GetMessage());
  // The code is a 4-byte integer before the complement: its low byte is read; a value beyond
  // the enumeration reads as undetermined.
  const TBytes Code = essai::Octets({3, 0, 0, 0});
  const TBytes Complement = essai::Chaine("x.doc");
  auto Position = std::search(Octets.begin(), Octets.end(), Code.begin(), Code.end());
  ASSERT_NE(Position, Octets.end());
  // Checks that the match is really the code: the complement has to start right after its four
  // bytes. The same sequence found elsewhere in the stream would fail here.
  ASSERT_TRUE(std::equal(Complement.begin(), Complement.end(), Position + 4));
  TBytes Change = Octets;
  // 0x2A is 42, beyond the enumeration, so the low byte alone already leads to the undetermined
  // error.
  Change[Position - Octets.begin()] = 0x2A;
  Change[Position - Octets.begin() + 1] = 0x01;  // the high bytes are ignored
  EXPECT_EQ(Supports<IResultatFichierExterne>(essai::Lecteur(Change)->LireInterface(nullptr))->GetCompteRendu(),
            CRFEX_ErreurIndetermine);
  // The next byte is still 0x01, so the whole integer would be 0x0104, or 260. Getting the code
  // for 4 shows that the low byte alone counts.
  Change[Position - Octets.begin()] = 0x04;
  EXPECT_EQ(Supports<IResultatFichierExterne>(essai::Lecteur(Change)->LireInterface(nullptr))->GetCompteRendu(),
            CRFEX_FichierDesynchroniseBase);

  // Raised, it reaches the caller as EResultat carrying it.
  EXPECT_EQ(CodeLeve([] { TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux); }), CRFEX_ErreurCopieFlux);
}

}  // namespace
}  // namespace qv
