#include "core/systeme/DBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/systeme/FichiersDBaseEssai.h"

namespace qv {
namespace {

using test::Enregistrement;
using test::OctetsDBase;
using test::TChampTest;

TMemoryStream Flux(const std::string& AOctets) {
  TMemoryStream F;
  F.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  return F;
}

// The messages the reader reports, for the test's life.
class MessagesCaptures {
 public:
  MessagesCaptures()
      : FAncien(DefinirAfficheurMessages(
            [this](const String&, const String& AMessage, TypeGenreMessage) { FMessages.push_back(AMessage); })) {}
  ~MessagesCaptures() { DefinirAfficheurMessages(FAncien); }
  std::vector<String> FMessages;

 private:
  TAfficheurMessages FAncien;
};

const std::vector<TChampTest> KMatieres = {{"MAT", 'C', 10}, {"COURT", 'C', 8}, {"NOTE", 'M', 10}};

// The keys of the live records handed over, in order.
std::vector<String> Cles(TStream& AFlux, int AArretApres = -1) {
  std::vector<String> R;
  TFichierDBase::ParcourirFlux(AFlux, u"matieres.dbf", [&](TFichierDBase& F) {
    R.push_back(F.LireChaine(u"MAT"));
    return static_cast<int>(R.size()) == AArretApres;
  });
  return R;
}

TEST(DBase, ParcoursDesEnregistrementsVivants) {
  // Flags: a blank or any byte below "*" hands the record over; "*" and every byte above skip it.
  const std::vector<std::string> LEnregistrements = {
      Enregistrement(KMatieres, {"A"}),       Enregistrement(KMatieres, {"B"}, '*'),
      Enregistrement(KMatieres, {"C"}, 'X'),  Enregistrement(KMatieres, {"D"}, '\x00'),
      Enregistrement(KMatieres, {"E"}, '+'),  Enregistrement(KMatieres, {"F"}, ')'),
  };
  TMemoryStream F = Flux(OctetsDBase(KMatieres, LEnregistrements));
  EXPECT_EQ(Cles(F), (std::vector<String>{u"A", u"D", u"F"}));
  // An action answering True ends the traversal there; a traversal starts again at the first.
  EXPECT_EQ(Cles(F, 1), (std::vector<String>{u"A"}));
  // No record: the action is never called.
  TMemoryStream Vide = Flux(OctetsDBase(KMatieres, {}));
  EXPECT_TRUE(Cles(Vide).empty());
  // The one-byte terminator of other writers reads the same.
  TMemoryStream Court = Flux(OctetsDBase(KMatieres, LEnregistrements, -1, true));
  EXPECT_EQ(Cles(Court), (std::vector<String>{u"A", u"D", u"F"}));
}

TEST(DBase, FichierPlusCourtQueSonEnTete) {
  // The header announces 10 records, the file holds 7 whole ones and the start of an eighth.
  std::vector<std::string> LEnregistrements;
  for (char C = 'A'; C < 'H'; ++C) LEnregistrements.push_back(Enregistrement(KMatieres, {std::string(1, C)}));
  std::string Octets = OctetsDBase(KMatieres, LEnregistrements, 10);
  Octets.pop_back();  // the end byte
  Octets += Enregistrement(KMatieres, {"H"}).substr(0, 5);
  TMemoryStream F = Flux(Octets);
  EXPECT_EQ(Cles(F).size(), 7u);
  // A header announcing four billion records over an empty body reads nothing and allocates nothing.
  TMemoryStream Menteur = Flux(OctetsDBase(KMatieres, {}, 0xFFFFFFFF));
  EXPECT_TRUE(Cles(Menteur).empty());
}

TEST(DBase, LecturesTypees) {
  const std::vector<TChampTest> LChamps = {{"LIB", 'C', 12}, {"JOUR", 'D', 8},  {"MOMENT", 'D', 17},
                                           {"ACTIF", 'L', 1}, {"HEURES", 'N', 6}, {"mat", 'C', 4}};
  const std::string Lib = std::string("  \x82l\x8A") + "ve\x01";  // "élève" in code page 850, blanks around
  TMemoryStream F = Flux(OctetsDBase(
      LChamps, {Enregistrement(LChamps, {Lib, "20240131", "20240131081530250", "V", "  7.50", "x"}),
                Enregistrement(LChamps, {"", "", "", "", "", ""})}));
  int N = 0;
  TFichierDBase::ParcourirFlux(F, u"t.dbf", [&](TFichierDBase& D) {
    if (N++ == 0) {
      EXPECT_EQ(D.LireChaine(u"LIB"), u"élève");
      EXPECT_EQ(D.LireDate(u"JOUR"), EncodeDate(2024, 1, 31));
      EXPECT_EQ(D.LireDateHeure(u"MOMENT"), EncodeDateTime(2024, 1, 31, 8, 15, 30, 250));
      EXPECT_TRUE(D.LireBooleen(u"ACTIF"));
      EXPECT_DOUBLE_EQ(D.LireNombre(u"HEURES"), 7.5);
      // Names compare exactly: "MAT" is not "mat"; a missing field gives the default.
      EXPECT_EQ(D.LireChaine(u"MAT"), u"");
      EXPECT_EQ(D.LireChaine(u"mat"), u"x");
      EXPECT_FALSE(D.ChampExiste(u"AUTRE"));
      EXPECT_FALSE(D.ChampExiste(u"AUTRE"));
      EXPECT_EQ(D.LireNombre(u"AUTRE"), 0);
    } else {
      // Blank fields: 0, False and the empty text.
      EXPECT_EQ(D.LireChaine(u"LIB"), u"");
      EXPECT_EQ(D.LireDate(u"JOUR"), 0);
      EXPECT_EQ(D.LireDateHeure(u"MOMENT"), 0);
      EXPECT_FALSE(D.LireBooleen(u"ACTIF"));
      EXPECT_EQ(D.LireNombre(u"HEURES"), 0);
    }
    return false;
  });
  EXPECT_EQ(N, 2);
}

TEST(DBase, ValeursLogiques) {
  const std::vector<TChampTest> LChamps = {{"L", 'L', 2}};
  const struct {
    const char* Texte;
    bool Attendu;
  } LCas[] = {{"V", true}, {"T", true}, {"1", true}, {"\x01T", true}, {"t", false},
              {"Y", false}, {"F", false}, {"", false},  {" T", false}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Texte);
    TMemoryStream F = Flux(OctetsDBase(LChamps, {Enregistrement(LChamps, {C.Texte})}));
    bool Lu = !C.Attendu;
    TFichierDBase::ParcourirFlux(F, u"l.dbf", [&](TFichierDBase& D) {
      Lu = D.LireBooleen(u"L");
      return false;
    });
    EXPECT_EQ(Lu, C.Attendu);
  }
}

TEST(DBase, ErreursDeLecture) {
  MessagesCaptures M;
  // A field read as another kind: reported, the traversal ends, nothing passed on.
  TMemoryStream F = Flux(OctetsDBase(KMatieres, {Enregistrement(KMatieres, {"A"}), Enregistrement(KMatieres, {"B"})}));
  std::vector<String> Lus;
  TFichierDBase::ParcourirFlux(F, u"matieres.dbf", [&](TFichierDBase& D) {
    Lus.push_back(D.LireChaine(u"MAT"));
    D.LireChaine(u"NOTE");
    return false;
  });
  EXPECT_EQ(Lus, (std::vector<String>{u"A"}));
  ASSERT_EQ(M.FMessages.size(), 1u);
  EXPECT_EQ(M.FMessages[0], u"Conversion en chaîne impossible.\r\nFichier : matieres.dbf; Champ = \"NOTE\"");

  // Data that is no value: reported as not conforming, then passed on.
  const std::vector<TChampTest> LChamps = {{"JOUR", 'D', 8}, {"N", 'N', 5}};
  const struct {
    const char* Jour;
    const char* Nombre;
    const char16_t* Champ;
  } LCas[] = {{"20241340", "", u"JOUR"}, {"2024", "", u"JOUR"}, {"2024ab01", "", u"JOUR"},
              {"", "1,5", u"N"},         {"", "abc", u"N"}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(std::string(C.Jour) + "/" + C.Nombre);
    M.FMessages.clear();
    TMemoryStream G = Flux(OctetsDBase(LChamps, {Enregistrement(LChamps, {C.Jour, C.Nombre})}));
    EXPECT_THROW(TFichierDBase::ParcourirFlux(G, u"d.dbf",
                                              [](TFichierDBase& D) {
                                                D.LireDate(u"JOUR");
                                                D.LireNombre(u"N");
                                                return false;
                                              }),
                 EConvertError);
    EXPECT_EQ(M.FMessages, (std::vector<String>{u"Des données du fichier d.dbf sont non conformes.\r\nEnregistrement 1; Champ = \"" +
                                                String(C.Champ) + u"\""}));
  }
  // Any other error of the action passes through untouched, unreported.
  M.FMessages.clear();
  EXPECT_THROW(TFichierDBase::ParcourirFlux(F, u"m.dbf", [](TFichierDBase&) -> bool { throw EAbort(u"arrêt"); }),
               EAbort);
  EXPECT_TRUE(M.FMessages.empty());
}

TEST(DBase, EnTetesMalFormes) {
  // Each header below makes the file unreadable: Ouvrir gives nothing, a traversal reports it and
  // never calls the action.
  const auto Base = [](const std::vector<TChampTest>& AChamps) { return OctetsDBase(AChamps, {}); };
  std::string LargeurNulle = Base({{"A", 'C', 0}, {"B", 'C', 3}});
  std::string TypeInconnu = Base({{"A", 'X', 3}});
  std::string ChampHorsEnregistrement = Base({{"A", 'C', 3}});
  EcrireWordLE(reinterpret_cast<Byte*>(ChampHorsEnregistrement.data()) + 10, 3);  // record of 3 < 1 + 3
  std::string TerminateurAvantLaFin = Base({{"A", 'C', 3}});
  EcrireWordLE(reinterpret_cast<Byte*>(TerminateurAvantLaFin.data()) + 10, 10);  // widths never reach 10
  std::string EnregistrementNul = Base({});
  EcrireWordLE(reinterpret_cast<Byte*>(EnregistrementNul.data()) + 10, 0);
  const struct {
    const char* Nom;
    std::string Octets;
  } LCas[] = {
      {"vide", ""},
      {"en-tete coupe", std::string(20, '\0')},
      {"descripteur coupe", Base({{"A", 'C', 3}}).substr(0, 40)},
      {"largeur nulle", LargeurNulle},
      {"type inconnu", TypeInconnu},
      {"champ hors enregistrement", ChampHorsEnregistrement},
      {"terminateur avant la fin des champs", TerminateurAvantLaFin},
      {"enregistrement nul", EnregistrementNul},
  };
  test::DossierTemporaire Dossier;
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Dossier.Ecrire("f.dbf", C.Octets);
    EXPECT_EQ(TFichierDBase::Ouvrir(Dossier.Texte("f.dbf")), nullptr);
    MessagesCaptures M;
    TMemoryStream F = Flux(C.Octets);
    EXPECT_TRUE(Cles(F).empty());
    EXPECT_EQ(M.FMessages.size(), 1u);
  }
}

TEST(DBase, ParcoursDUnFichier) {
  test::DossierTemporaire Dossier;
  Dossier.Ecrire("Matieres.dbf", OctetsDBase(KMatieres, {Enregistrement(KMatieres, {"ANGLAIS", "LV1"}),
                                                         Enregistrement(KMatieres, {"ALLEMAND", "LV2"})}));
  MessagesCaptures M;
  std::vector<String> Lus;
  TFichierDBase::ParcourirFichier(Dossier.Texte("Matieres.dbf"), [&](TFichierDBase& D) {
    Lus.push_back(D.LireChaine(u"MAT") + u"=" + D.LireChaine(u"COURT"));
    return false;
  });
  EXPECT_EQ(Lus, (std::vector<String>{u"ANGLAIS=LV1", u"ALLEMAND=LV2"}));
  EXPECT_TRUE(M.FMessages.empty());
  // A file that cannot be opened: reported with its name, nothing read.
  const String Absent = Dossier.Texte("Absent.dbf");
  TFichierDBase::ParcourirFichier(Absent, [&](TFichierDBase&) {
    ADD_FAILURE();
    return true;
  });
  EXPECT_EQ(M.FMessages,
            (std::vector<String>{u"Impossible d'ouvrir le fichier " + Absent +
                                 u". Le fichier est peut être utilisé par une autre application."}));
}

}  // namespace
}  // namespace qv
