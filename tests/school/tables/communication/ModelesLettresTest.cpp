// The letter templates' keys and lookups, their built-in numbers, and the checked conversion of
// the shared messages' enumerations into their records' integers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/Chaines.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/Type_Message.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {
namespace {

// Creates letter templates in a fresh base and checks what their table refuses, finds and
// protects, then checks the conversions of enumerations to integers on their own. The first test
// lists its questions as named closures whose answers are compared as text. They run only after
// all the templates are made, and in the order listed, because some of them change the built-in
// numbers that later ones read.
class ModelesLettres : public testing::Test {
 protected:
  // Without reference checks (the keys and lookups only read the fields); raises when a unique
  // key refuses it.
  Cardinal Modele(const String& ALibelle, TypeGenreIndividuMessage AGenre, Cardinal AIdentSuivante = 0) {
    // FIdent moves on before the table can refuse the record, so a refused template uses up an
    // Ident too.
    TypeLettreTypeCP L{};
    FTable.InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.Libelle = ALibelle;
    L._GenreDestinataire = GenreIndividuMessageVersEntier(AGenre);
    // A template's own Ident is not known to the caller before this point, hence the marker that
    // is replaced here.
    L.IdentLettreTypeSuivante = AIdentSuivante == cSoiMeme ? L.Ident : AIdentSuivante;
    return FTable.CreerArticleSansControle(L);
  }
  // The highest 32-bit value, which a counter starting at 1 does not reach here, so it cannot be
  // mistaken for a real Ident.
  static constexpr Cardinal cSoiMeme = 0xFFFFFFFF;

  Cardinal FIdent = 0;
  // Must stay declared before FTable: members are initialised in order of declaration, and FTable
  // refers to a table of this base.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiLettreType& FTable = *FBase->Table<TXiLettreType>();
};

TEST_F(ModelesLettres, ClesRecherchesEtModelesInitiaux) {
  const Cardinal Responsable = Modele(u"Absence", GIM_Responsable), Professeur = Modele(u"Absence", GIM_Professeur);
  EXPECT_NE(Responsable, Professeur);
  EXPECT_ANY_THROW(Modele(u"Absence", GIM_Responsable));  // the same title twice for guardians
  // The Idents so far are 1 and 2, then 3 for the refused template, so Suivie has 4 and Suivante
  // 5. Suivante thus names an Ident that no stored template has, which the lookup accepts since it
  // reads only the field.
  const Cardinal Suivie = Modele(u"Rappel", GIM_Responsable), Suivante = Modele(u"Relance", GIM_Responsable, 3);
  const Cardinal Seule = Modele(u"Boucle", GIM_Eleve, cSoiMeme);
  // The follow-up field holds an Ident, not a record number, so the lookup of the looping template
  // needs this value.
  const Cardinal IdentSeule = FTable.Lire(Seule).Ident;
  const Cardinal Liberee = Modele(u"Éphémère", GIM_Eleve);
  FTable.Supprimer(Liberee);
  TypeLettreTypeCP Cle{};
  Cle.Libelle = u"Absence";

  struct TCas {
    const char* Nom;
    std::function<std::string()> Reponse;
    std::string Attendu;
  };
  // Booleans and plain enumerators are promoted to int, so true reads "1" and a kind reads as its
  // number.
  const auto N = [](auto A) { return std::to_string(A); };
  // Gives "[]" for no number and "[4,5]" for two, so an empty list differs from an empty text.
  const auto Liste = [](const TCardinalDynArray& A) {
    std::string R;
    for (const Cardinal X : A) R += (R.empty() ? "" : ",") + std::to_string(X);
    return "[" + R + "]";
  };
  const std::vector<TCas> Cas = {
      {"title of 0", [&] { return StringVersUtf8(FTable.GetLibelle(0)); }, ""},
      {"title of a freed number", [&] { return StringVersUtf8(FTable.GetLibelle(Liberee)); }, ""},
      {"title", [&] { return StringVersUtf8(FTable.GetLibelle(Suivie)); }, "Rappel"},
      {"first of a title", [&] { return N(FTable.GetNumeroParLibelle(Cle)); }, N(std::min(Responsable, Professeur))},
      {"first of a title none has (one sorting before)", [&] {
         // "Abeille" sorts just before "Absence", so a search that took the next key without
         // comparing the title would return a template instead of 0.
         TypeLettreTypeCP Absent{};
         Absent.Libelle = u"Abeille";
         return N(FTable.GetNumeroParLibelle(Absent));
       }, "0"},
      {"by title and kind", [&] { return N(FTable.NumeroDeLibelleEtGenre(u"absence", GIM_Professeur)); }, N(Professeur)},
      {"follow-ups of an ident none names", [&] { return Liste(FTable.GetListeNumerosParLettreTypeSuivante(999)); }, "[]"},
      {"follow-ups of ident 3", [&] { return Liste(FTable.GetListeNumerosParLettreTypeSuivante(3)); }, Liste({Suivante})},
      {"a template following itself", [&] { return Liste(FTable.GetListeNumerosParLettreTypeSuivante(IdentSeule)); },
       Liste({Seule})},
      {"first built-in", [&] { return N(FTable.AjouterArticleInitial(Suivie)); }, "1"},
      {"the same again", [&] { return N(FTable.AjouterArticleInitial(Suivie)); }, "0"},
      {"0 is none", [&] { return N(FTable.AjouterArticleInitial(0)); }, "0"},
      {"built-in: not deletable", [&] { return N(FTable.EstSupprimable(Suivie)); }, "0"},
      {"built-in: modifiable", [&] { return N(FTable.EstModifiable(Suivie)); }, "1"},
      {"another: deletable", [&] { return N(FTable.EstSupprimable(Professeur)); }, "1"},
      {"category as stored", [&] { return N(TXiLettreType::GetCategorie(FTable.Lire(Suivie))); }, "0"},
      {"kind as stored", [&] { return N(TXiLettreType::GetGenreDestinataire(FTable.Lire(Seule))); }, N(GIM_Eleve)},
      {"file name kept", [&] { return StringVersUtf8(TXiLettreType::NomFichierExterne(u"a b.rtf")); }, "a b.rtf"},
  };
  // The order matters: the first call adding Suivie answers 1, the second 0, and only then is
  // Suivie expected to be undeletable.
  for (const TCas& C : Cas) EXPECT_EQ(C.Reponse(), C.Attendu) << C.Nom;

  // Emptied, the numbers are no longer built-in.
  FTable.Vider();
  // Emptying the table must clear the list of built-in numbers as well, otherwise a template
  // created later under one of them would be protected from deletion.
  EXPECT_TRUE(FTable.LettresTypesPredefinies().empty());
  const Cardinal Nouveau = Modele(u"Rappel", GIM_Responsable);
  EXPECT_TRUE(FTable.EstSupprimable(Nouveau));
  EXPECT_TRUE(FTable.AjouterArticleInitial(Nouveau));
}

TEST(TypeMessage, ConversionsVerifiees) {
  EXPECT_EQ(CategorieMessageVersEntier(CM_MotDePasse), 22);
  EXPECT_EQ(GenreIndividuMessageVersEntier(GIM_RespEntreprise), 6);
  EXPECT_EQ(OrigineCreationLettreTypeVersEntier(OCLT_Pre_ProfStage), 35);
  EXPECT_EQ(CategorieModeleMailVersEntier(CMM_Divers), 3);
  // Turns the exception into its type and message, so that one comparison checks both. No
  // exception gives an empty text, and an exception of another type escapes and fails the test.
  const auto Message = [](const std::function<void()>& AAppel) -> std::string {
    try {
      AAppel();
    } catch (const ERangeError& E) {
      return "ERangeError " + StringVersUtf8(E.Message());
    } catch (const EConvertError& E) {
      return "EConvertError " + StringVersUtf8(E.Message());
    }
    return "";
  };
  // 22 converts above and 23 is refused, which places the upper limit exactly. The same holds for
  // 3 and 4 in the mail categories below.
  EXPECT_EQ(Message([] { CategorieMessageVersEntier(static_cast<TypeCategorieMessage>(23)); }),
            "ERangeError Valeur hors limites");
  EXPECT_EQ(Message([] { CategorieModeleMailVersEntier(static_cast<TypeCategorieModeleMail>(4)); }),
            "ERangeError Valeur hors limites");
  // A plain integer fails on its type, whatever its value, and so raises another exception than a
  // value out of range.
  EXPECT_EQ(Message([] { ValeurEntiereEnumereCP(Integer(3)); }),
            "EConvertError AValeur doit être un énuméré ou un ensemble");
  const Integer Entier = 3;
  // The typed null pointer serves to name the type Integer; the value itself is passed by its
  // address.
  EXPECT_EQ(Message([&] { EnumereVersEntier(InfoTypeDe(static_cast<Integer*>(nullptr)), &Entier); }),
            "EConvertError AValeur doit être un énuméré ou un ensemble");
}

}  // namespace
}  // namespace qv
