/*
 * Checks how the standard import fields turn a text into a value, repair it or refuse it with a
 * message. A field receives its text through SetFrom and gives its value back through StrValeur;
 * with auto-correction many bad values are repaired or replaced by a default, and without it an
 * exception explains the problem. The fixture sets today's date because the message about a bad
 * date quotes it. Later tests cover the exceptions' contents, enumerated, multi-part and family
 * fields, the comparison with an old value, and reading under two national conventions, also from
 * two threads.
 */
#include "imports/engine/ImportExportChampsStd.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <thread>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"

namespace qv {
namespace {

// A field under test and what owns it (its parent composite when it has one).
struct TChampPossede {
  std::unique_ptr<TChampImportExport> Possesseur;
  // Points to the object in Possesseur or to a sub-field inside it, and owns nothing. For Age
  // under the composite G, Possesseur holds G while Champ points to Age, which lives as long as G
  // does.
  TChampImport* Champ;
};

template <class T>
TChampPossede Seul(T* AChamp) {
  return {std::unique_ptr<TChampImportExport>(AChamp), AChamp};
}

// The field's value as text after reading ATexte, or "!" and the message of the exception.
String Lire(TChampImport& AChamp, String ATexte, Boolean AAutoCorrection,
            const TOptionsFormatImportExport& AFormat = TOptionsFormatImportExport()) {
  try {
    // Clears what an earlier reading left, since several tests read repeatedly into one field.
    // ATexte is a copy, so SetFrom works on a variable of its own and the caller's text is not
    // touched.
    AChamp.InitialiserValeur();
    AChamp.SetFrom(ATexte, AFormat, AAutoCorrection);
    return AChamp.StrValeur();
  } catch (const EExceptionImportStatut& E) {
    return u"!" + E.Message();
  }
}

TOptionsFormatImportExport AvecSeparateurListe(WideChar ASeparateur) {
  TOptionsFormatImportExport F;
  F.FSeparateurListe = ASeparateur;
  return F;
}

class ChampsStd : public ::testing::Test {
 protected:
  // Today is 1 January 2027 for the date format's example.
  void SetUp() override { FAncienne = DefinirHorloge([] { return EncodeDate(2027, 1, 1); }); }
  // Puts back the clock that DefinirHorloge returned in SetUp; otherwise later tests in the same
  // process would still see 1 January 2027.
  void TearDown() override { DefinirHorloge(FAncienne); }
  THorloge FAncienne;
};

// Each row is read with and without auto-correction and holds both results. Two equal results mean
// that the mode makes no difference, as for 1.5 written back as 1,5, or for a required integer
// without parent, whose empty text is refused even with correction.
TEST_F(ChampsStd, TableDesGenres) {
  struct TCas {
    const char* Nom;
    std::function<TChampPossede()> Creer;
    String Texte;
    String AvecCorrection;
    String SansCorrection;
    TOptionsFormatImportExport Format = TOptionsFormatImportExport();
  };
  const String HorsBornes = u"!La valeur est hors bornes.\r\n";
  const std::vector<TCas> Cas = {
      // Integers.
      {"integer required without parent, empty", [] { return Seul(new TChampImportInteger(u"Age", true)); }, u"",
       u"!Le champ obligatoire \"Age\" est vide", u"!Le champ obligatoire \"Age\" est vide"},
      {"integer required under an optional composite, empty",
       [] {
         auto* Age = new TChampImportInteger(u"Age", true);
         // An optional parent softens the requirement: an empty Age takes its default 7 when
         // correction is on, and without it the message announces the default. The row above has
         // no parent, and its empty value is refused in both modes.
         Age->FValDefaut = 7;
         return TChampPossede{std::unique_ptr<TChampImportExport>(new TChampImportComposite(u"G", false, {Age})), Age};
       },
       u"", u"7", u"!Le champ Age est vide et sera remplacé par la valeur par défaut"},
      {"integer above its maximum",
       [] {
         auto* C = new TChampImportInteger(u"Age", false);
         // Only the maximum is set, so the message names that bound alone. The corrected value is
         // the default, here 0, and not the nearest bound, 10.
         C->FValMax = 10;
         return Seul(C);
       },
       u"11", u"0", HorsBornes + u"Elle doit être inférieure ou égale à 10."},
      {"integer outside both bounds",
       [] {
         auto* C = new TChampImportInteger(u"Age", false);
         // The default is not checked against the bounds: the text 0 is refused as below 1, then
         // replaced by the default, which is 0 as well.
         C->FValMin = 1, C->FValMax = 5;
         return Seul(C);
       },
       u"0", u"0", HorsBornes + u"Elle doit être supérieure ou égale à 1 et inférieure ou égale à 5."},
      {"integer below its minimum",
       [] {
         auto* C = new TChampImportInteger(u"Age", false);
         C->FValMin = 3, C->FValDefaut = 4;
         return Seul(C);
       },
       u"2", u"4", HorsBornes + u"Elle doit être supérieure ou égale à 3."},
      {"integer with letters",
       [] {
         auto* C = new TChampImportInteger(u"Age", false);
         // The whole text must be a number: 12a gives the default 7, not the leading 12.
         C->FValDefaut = 7;
         return Seul(C);
       },
       u"12a", u"7", u"!La valeur \"12a\" n'est pas un nombre entier valide."},
      {"integer with a thousands separator", [] { return Seul(new TChampImportInteger(u"N", false)); }, u"1 000", u"0",
       u"!La valeur \"1 000\" n'est pas un nombre entier valide."},
      {"integer beyond 32 bits", [] { return Seul(new TChampImportInteger(u"N", false)); }, u"2147483648", u"0",
       u"!La valeur \"2147483648\" n'est pas un nombre entier valide."},
      {"signed integers", [] { return Seul(new TChampImportInteger(u"N", false)); }, u"-42", u"-42", u"-42"},
      {"integer in a native format is ignored", [] { return Seul(new TChampImportInteger(u"N", false)); }, u"12", u"0", u"0",
       [] {
         TOptionsFormatImportExport F;
         // Under the native format the text is not read at all: 12 leaves the field at 0 in both
         // modes, with no exception.
         F.FTypeFormat = ieFormatNatif;
         return F;
       }()},
      // Strings.
      {"string trimmed then cut", [] { return Seul(new TChampImportString(u"Nom", false, 5)); }, u"  Bonjour ", u"Bonjo",
       u"!Les espaces présents au début ou à la fin de la valeur seront supprimés."},
      {"string too long", [] { return Seul(new TChampImportString(u"Nom", false, 5)); }, u"Bonjour", u"Bonjo",
       u"!La valeur \"Bonjour\" est trop longue (5 caractères maximum)"},
      {"string short and empty accepted", [] { return Seul(new TChampImportString(u"Nom", false, -1, 3)); }, u"", u"", u""},
      {"string too short", [] { return Seul(new TChampImportString(u"Nom", false, -1, 3)); }, u"ab", u"",
       u"!La valeur \"ab\" n'est pas assez longue (3 caractères minimum)"},
      {"string empty refused with a default",
       [] {
         auto* C = new TChampImportString(u"Nom", false);
         C->FAccepterChaineVide = false, C->FValDefaut = u"X";
         return Seul(C);
       },
       u"", u"X", u"!Le champ Nom est vide et sera remplacé par la valeur par défaut"},
      {"string of blanks is not empty",
       [] {
         auto* C = new TChampImportString(u"Nom", false);
         // Emptiness is judged before trimming. Three blanks therefore do not count as empty, get
         // the message about blanks, and end as an empty text after correction.
         C->FAccepterChaineVide = false;
         return Seul(C);
       },
       u"   ", u"", u"!Les espaces présents au début ou à la fin de la valeur seront supprimés."},
      {"string required without parent, empty", [] { return Seul(new TChampImportString(u"Nom", true)); }, u"",
       u"!Le champ obligatoire \"Nom\" est vide", u"!Le champ obligatoire \"Nom\" est vide"},
      // Reals.
      {"real with a decimal comma", [] { return Seul(new TChampImportDouble(u"Note", false)); }, u"1,5", u"1,5", u"1,5"},
      {"real with a decimal point", [] { return Seul(new TChampImportDouble(u"Note", false)); }, u"1.5", u"1,5", u"1,5"},
      {"real with no maximum", [] { return Seul(new TChampImportDouble(u"Note", false)); }, u"1000000", u"1000000", u"1000000"},
      {"real above its maximum",
       [] {
         auto* C = new TChampImportDouble(u"Note", false);
         C->FValMax = 20.5;
         return Seul(C);
       },
       u"21", u"0", HorsBornes + u"Elle doit être inférieure ou égale à 20,5."},
      {"real empty", [] { return Seul(new TChampImportDouble(u"Note", false)); }, u"", u"0",
       u"!La valeur \"\" n'est pas un nombre réel valide."},
      {"real with letters", [] { return Seul(new TChampImportDouble(u"Note", false)); }, u"1,5x", u"0",
       u"!La valeur \"1,5x\" n'est pas un nombre réel valide."},
      // Dates.
      {"date framed by blanks", [] { return Seul(new TChampImportDate(u"Naissance", false)); }, u" 15/03/2024 ", u"15/03/2024",
       u"15/03/2024"},
      {"date of the 31st of February", [] { return Seul(new TChampImportDate(u"Naissance", false)); }, u"31/02/2024",
       u"30/12/1899", u"!Le format de date est incorrect.\r\nExemple correct : 01/01/2027"},
      {"date before its minimum",
       [] {
         auto* C = new TChampImportDate(u"Naissance", false);
         C->FValMin = EncodeDate(2024, 9, 1);
         return Seul(C);
       },
       u"15/03/2024", u"30/12/1899", HorsBornes + u"Elle doit être supérieure ou égale à 01/09/2024."},
      // Yes/no and sex.
      {"yes in words", [] { return Seul(new TChampImportBoolean(u"Actif", false)); }, u" oui ", u"O", u"O"},
      {"yes as V", [] { return Seul(new TChampImportBoolean(u"Actif", false)); }, u"vrai", u"O", u"O"},
      {"no as 0", [] { return Seul(new TChampImportBoolean(u"Actif", false)); }, u"0", u"N", u"N"},
      {"yes/no empty", [] { return Seul(new TChampImportBoolean(u"Actif", false)); }, u"", u"N",
       u"!La valeur doit appartenir à la liste de valeurs suivantes : \r\n 1, 0, OUI, NON, O, N, VRAI, FAUX, V, F."},
      {"sex as a girl", [] { return Seul(new TChampImportSexe(u"Sexe", false)); }, u"FILLE", u"F", u"F"},
      {"sex as a boy", [] { return Seul(new TChampImportSexe(u"Sexe", false)); }, u"garçon", u"M", u"M"},
      // Telephone.
      {"telephone with separators", [] { return Seul(new TChampImportTelephone(u"Tel", false)); }, u"+33 1.23-45", u"+3312345",
       u"!Les caractères non numériques de la valeur \"+33 1.23-45\" seront supprimés."},
      // Lists.
      {"list with an empty value kept", [] { return Seul(new TChampImportListe(u"Options", false)); }, u"a;;b", u"a;;b", u"a;;b",
       AvecSeparateurListe(u';')},
      {"list with blanks refused",
       [] {
         auto* C = new TChampImportListe(u"Options", false);
         // When blanks are not allowed the empty element is dropped quietly: a;;b becomes a;b even
         // without correction, where other repairs raise a message.
         C->FAvecBlancAutorise = false;
         return Seul(C);
       },
       u"a;;b", u"a;b", u"a;b", AvecSeparateurListe(u';')},
      {"list with a quoted value", [] { return Seul(new TChampImportListe(u"Options", false)); }, u"\"a;\"\"b\";c", u"\"a;\"\"b\";c",
       u"\"a;\"\"b\";c", AvecSeparateurListe(u';')},
      {"list value too long", [] { return Seul(new TChampImportListe(u"Options", false, 3)); }, u"abcd;ef;ghij", u"abc;ef;ghi",
       u"!La valeur \"abcd\" est trop longue (3 caractères maximum)\r\nLa valeur \"ghij\" est trop longue (3 caractères maximum)",
       AvecSeparateurListe(u';')},
  };
  for (const auto& C : Cas) {
    for (const Boolean Auto : {true, false}) {
      // The factory builds a new field for each mode, so the second reading cannot see a value or
      // a state left by the first.
      TChampPossede P = C.Creer();
      EXPECT_EQ(Lire(*P.Champ, C.Texte, Auto, C.Format), Auto ? C.AvecCorrection : C.SansCorrection)
          << C.Nom << (Auto ? " (auto-correction)" : "");
    }
  }
}

TEST_F(ChampsStd, SolutionsEtValeursDesExceptions) {
  TChampImportInteger Age(u"Age", true);
  String Vide;
  try {
    // Correction is on and the exception still comes: a required field without parent has no
    // solution to apply when its text is empty.
    Age.SetFrom(Vide, TOptionsFormatImportExport(), true);
    FAIL();
  } catch (const EExceptionImportExportChaineObligatoireVide& E) {
    EXPECT_EQ(E.FSolution, SEI_PasDeSolution);
    // FValeur holds the field's name here, as there is no value to quote; in the two exceptions
    // checked below it holds the text that was read.
    EXPECT_EQ(E.FValeur, u"Age");
  }
  Age.FValMax = 10;
  String Onze = u"11";
  try {
    Age.SetFrom(Onze, TOptionsFormatImportExport(), false);
    FAIL();
  } catch (const EExceptionImportExportHorsBornes& E) {
    EXPECT_EQ(E.FSolution, SEI_ValeurDefaut);
    EXPECT_EQ(E.FValeur, u"11");
    EXPECT_EQ(E.FValMax, u"10");
    EXPECT_EQ(E.FValMin, u"");
  }
  TChampImportString Nom(u"Nom", false);
  String Blancs = u" a ";
  try {
    Nom.SetFrom(Blancs, TOptionsFormatImportExport(), false);
    FAIL();
  } catch (const EExceptionImportExportTrim& E) {
    EXPECT_EQ(E.FSolution, SEI_Modification);
    EXPECT_EQ(E.FValeur, u"\" a \"");
  }
}

// The enumerated list breaks its line after the values at positions 10, 20, ... never after
// the last.
TEST_F(ChampsStd, ListeEnumereeCoupeeTousLesDixValeurs) {
  const auto Message = [](Integer ANombre) {
    TChampImportEnumere C(u"Regime", false);
    for (Integer I = 0; I < ANombre; ++I) C.FListeValeurs.push_back({String(1, static_cast<WideChar>(u'A' + I)), nullptr});
    return Lire(C, u"zz", false);
  };
  const String Debut = u"!La valeur doit appartenir à la liste de valeurs suivantes : \r\n ";
  // Positions count from 0: K is at position 10, so the first line holds eleven values and each
  // full line after it ten. With 22 values the second break falls after U, at position 20.
  EXPECT_EQ(Message(12), Debut + u"A, B, C, D, E, F, G, H, I, J, K, \r\nL.");
  EXPECT_EQ(Message(11), Debut + u"A, B, C, D, E, F, G, H, I, J, K.");
  EXPECT_EQ(Message(22), Debut + u"A, B, C, D, E, F, G, H, I, J, K, \r\nL, M, N, O, P, Q, R, S, T, U, \r\nV.");
}

TEST_F(ChampsStd, EnumereEtSonObjet) {
  TChampImportEnumere C(u"Regime", false);
  auto Externe = std::make_shared<TObjetImportExport>();
  C.FListeValeurs = {{u"Externe", Externe}, {u"Interne", nullptr}};
  C.FValDefaut = u"Interne";
  // Case is ignored in the search but kept in the value: EXTERNE finds the entry Externe and its
  // object, yet remains EXTERNE.
  EXPECT_EQ(Lire(C, u"EXTERNE", false), u"EXTERNE");
  EXPECT_TRUE(C.ValeurEstRenseignee());
  EXPECT_EQ(C.ValeurObjet(), Externe.get());
  EXPECT_EQ(Lire(C, u"Demi-pension", true), u"Interne");
  EXPECT_EQ(C.ValeurObjet(), nullptr);
}

TEST_F(ChampsStd, MultiParties) {
  TChampImportMulti C(u"Adresse", false);
  C.InitSousChamps(u'/', {u"CP", u"Ville"}, {2, 3});
  EXPECT_EQ(Lire(C, u"ab/cd/ef/gh", true), u"ab/cd/ef/gh");
  EXPECT_EQ(C.GetValeurSousChamp(0), u"ab");
  EXPECT_EQ(C.GetValeurSousChamp(1), u"cd/") << "cd/ef/gh cut to three characters";
  // There are two sub-fields for four parts, so the last one gathers the rest, cd/ef/gh, whose 8
  // characters exceed its limit of 3. CP receives ab, exactly its 2 characters, and is not
  // reported.
  EXPECT_EQ(Lire(C, u"ab/cd/ef/gh", false),
            u"!Le champ Ville est trop long (3 caractères maximum)\r\n"
            u"Infos : Ce champ est un champ composé des sous-champs séparés par \"/\"\r\n"
            u"Sous-champ CP (2 caractères maximum)\r\n"
            u"Sous-champ Ville (3 caractères maximum)");
  EXPECT_EQ(Lire(C, u"ab", true), u"ab");
  EXPECT_EQ(C.GetValeurSousChamp(1), u"") << "an entry without part is empty";
  // Parts are gathered without separator while the text gathered is empty.
  EXPECT_EQ(Lire(C, u"ab//c", true), u"ab//c");
  // After ab come an empty part and then c. Nothing has been gathered yet when c arrives, so the
  // result is c and not /c.
  EXPECT_EQ(C.GetValeurSousChamp(1), u"c");
}

TEST_F(ChampsStd, DecomposerFamille) {
  struct TCas {
    String Texte, Famille, SousFamille;
  };
  // A family is recognised only when the text opens with < and a > closes it, outer blanks aside.
  // "Football <x>" lacks the first and "<Arts" the second, so both stay whole as the sub-family.
  for (const auto& C : {TCas{u" < Sport > Football ", u"Sport", u"Football"}, TCas{u"Football <x>", u"", u"Football <x>"},
                        TCas{u"", u"", u""}, TCas{u"<Arts", u"", u"<Arts"}}) {
    // Both results start with a mark that no case expects, so an output left unwritten would show
    // even where an empty text is wanted.
    String F = u"?", S = u"?";
    TChampImportFamille::DecomposerFamille(C.Texte, F, S);
    EXPECT_EQ(F, C.Famille);
    EXPECT_EQ(S, C.SousFamille);
  }
}

TEST_F(ChampsStd, FamilleAlimenteeParPlusieursColonnes) {
  class TFamilleEssai : public TChampImportFamille {
   public:
    using TChampImportFamille::TChampImportFamille;
    void AssocierFamille(StringView AValeur, Cardinal) override { FAssociees.push_back(FNomSousChamp + u":" + String(AValeur)); }
    std::vector<String> FAssociees;
  };
  TFamilleEssai Familles(u"Familles", false);
  TCorrespondanceImport C(true);
  C.Associer(u"3", &Familles);
  C.Associer(u"5", &Familles);
  // Comes after both mappings, since the field gets one sub-field for each column mapped to it:
  // two here, named 3 and 5.
  Familles.InitialiserImport(C);
  ASSERT_EQ(Familles.GetListeSousChamps().size(), 2u);
  TOptionsFormatImportExport F = AvecSeparateurListe(u',');
  String V3 = u"Sport, Arts", V5 = u"Langues";
  C.NotifierDonneeImport(u"3", F, V3);
  C.NotifierDonneeImport(u"5", F, V5);
  // By the end of this call each column's list has been split at the comma and trimmed, Arts
  // losing its leading blank, and its values passed to AssocierFamille in column order.
  Familles.CreerEtAssocierFamilles(0);
  EXPECT_EQ(Familles.FAssociees, (std::vector<String>{u"3:Sport", u"3:Arts", u"5:Langues"}));
}

TEST_F(ChampsStd, LaValeurEstChangee) {
  TChampImportString Nom(u"Nom", false);
  String Texte = u"Martin";
  Nom.SetFrom(Texte, TOptionsFormatImportExport(), true);
  String Ancienne = u"Durand";
  EXPECT_FALSE(Nom.LaValeurEstChangee(Ancienne, true)) << "an old value that was not empty stays";
  // A true result also writes the new value into Ancienne, which is why the same question gets
  // false right after.
  EXPECT_TRUE(Nom.LaValeurEstChangee(Ancienne, false));
  EXPECT_EQ(Ancienne, u"Martin");
  EXPECT_FALSE(Nom.LaValeurEstChangee(Ancienne, false)) << "same value";
  String Vide;
  EXPECT_TRUE(Nom.LaValeurEstChangee(Vide, true));
  // From here the field holds no value, and that is not taken as a change towards an empty one.
  Nom.InitialiserValeur();
  String Autre = u"x";
  EXPECT_FALSE(Nom.LaValeurEstChangee(Autre, false)) << "no value given";
}

// Two imports read reals under different conventions at once; neither sees the other's, and the
// process's locale and separator stay as they were.
TEST_F(ChampsStd, ReelsSousDeuxConventionsSurDeuxFils) {
  const std::string LocaleC = std::setlocale(LC_NUMERIC, nullptr);
  const std::string LocaleGlobale = std::locale().name();
  const WideChar Separateur = FormatSettings().DecimalSeparator;
  TConventionsImport Americaines, Francaises;
  TChampImportExport::SetLocaleMode(0x409, Americaines);
  TChampImportExport::SetLocaleMode(0x400, Francaises);
  EXPECT_EQ(Americaines.FSeparateurDecimal, u'.');
  EXPECT_EQ(Francaises.FSeparateurDecimal, u',');
  // The conventions come by value, and the options and the field are local, so each thread writes
  // only to its own objects and to the vector it was given.
  const auto Lire2000 = [](TConventionsImport AConventions, std::vector<String>& AEcrits) {
    TOptionsFormatImportExport F;
    F.FConventions = AConventions;
    TChampImportDouble C(u"Note", false);
    for (Integer I = 0; I < 2000; ++I) {
      // Comma and point alternate, and both are read under either convention; the convention
      // decides how StrValeur writes the result. So 12,25 under the American one comes back as
      // 12.25.
      String T = (I % 2 ? u"12,25" : u"12.25");
      C.SetFrom(T, F, false);
      AEcrits.push_back(C.StrValeur(AConventions));
    }
  };
  std::vector<String> A, B;
  std::thread Un([&] { Lire2000(Americaines, A); });
  std::thread Deux([&] { Lire2000(Francaises, B); });
  // Both threads must have ended before A and B are read, and destroying a thread that is still
  // joinable would end the process.
  Un.join();
  Deux.join();
  EXPECT_EQ(A, std::vector<String>(2000, u"12.25"));
  EXPECT_EQ(B, std::vector<String>(2000, u"12,25"));
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), LocaleC);
  EXPECT_EQ(std::locale().name(), LocaleGlobale);
  EXPECT_EQ(FormatSettings().DecimalSeparator, Separateur);
}

TEST_F(ChampsStd, DatesSelonLesConventions) {
  TConventionsImport Americaines;
  TChampImportExport::SetLocaleMode(0x409, Americaines);
  TOptionsFormatImportExport F;
  F.FConventions = Americaines;
  TChampImportDate D(u"Naissance", false);
  EXPECT_EQ(Lire(D, u"03/15/2024", false, F), u"15/03/2024") << "read month first, written back in French";
  // The same value is written in the order of the conventions given: Lire passes none to StrValeur
  // and gets the day first, while this call gets the month first.
  EXPECT_EQ(D.StrValeur(Americaines), u"03/15/2024");
  EXPECT_EQ(Lire(D, u"15/03/2024", false, F), u"!Le format de date est incorrect.\r\nExemple correct : 01/01/2027");
}

}  // namespace
}  // namespace qv
