/*
 * Checks a table description that produces SQL column declarations and literals for a chosen
 * dialect. The table takes ownership of fields, indexes and its primary key, and returns plain
 * pointers to the fields and indexes added. A field added to a table follows the dialect of that
 * table, which is why the same kind of field is tried in several.
 */
#include "core/serial/StructureTable.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(StructureTable, DeclarationsSelonLeDialecte) {
  TStructureTable Mysql(u"T", FSSQL_MySQL), Oracle(u"T", FSSQL_Oracle);
  TStructureChamp* Code = Mysql.AjouterChamp(std::make_unique<TStructureChampChaine>(u"CODE", 10));
  EXPECT_EQ(Code->GetDeclaration(), u"VARCHAR (10)");
  Code->SetNullInterdit(true);
  // The declaration is built at each call, so the change made after the first reading shows up.
  EXPECT_EQ(Code->GetDeclaration(), u"VARCHAR (10) NOT NULL");
  EXPECT_EQ(Mysql.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"N"))->GetDeclaration(), u"INTEGER UNSIGNED");
  EXPECT_EQ(Oracle.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"N"))->GetDeclaration(), u"INTEGER");
  EXPECT_EQ(Mysql.AjouterChamp(std::make_unique<TStructureChampInteger>(u"I"))->GetDeclaration(), u"INTEGER");
  EXPECT_EQ(Mysql.GetChamp(u"CODE"), Code);
  EXPECT_EQ(Mysql.GetChamp(u"AUTRE"), nullptr);
}

TEST(StructureTable, Litteraux) {
  struct TCas {
    TypeFormatSpecifiqueSQL Format;
    String Valeur, Attendu;
  };
  // Quotes are doubled in each dialect tried, but a backslash is doubled for MySQL alone, where it
  // is an escape character in strings.
  for (const TCas& C : {TCas{FSSQL_Aucun, u"O'Brien", u"'O''Brien'"}, TCas{FSSQL_MySQL, u"O'Brien", u"'O''Brien'"},
                        TCas{FSSQL_MySQL, u"C:\\Temp", u"'C:\\\\Temp'"}, TCas{FSSQL_Oracle, u"C:\\Temp", u"'C:\\Temp'"},
                        TCas{FSSQL_Aucun, u"", u"''"}}) {
    TStructureTable T(u"T", C.Format);
    TStructureChamp* Champ = T.AjouterChamp(std::make_unique<TStructureChampChaine>(u"S", 20));
    Champ->SetValeur(C.Valeur);
    EXPECT_EQ(Champ->GetValeur(), C.Attendu);
    // A value of another kind changes nothing.
    Champ->SetValeur(true);
    Champ->SetValeur(Cardinal{7});
    EXPECT_EQ(Champ->GetValeur(), C.Attendu);
  }
  TStructureChampCardinal N(u"N");
  // The largest 32-bit unsigned value, which would print as -1 if it went through a signed type.
  // The field works without belonging to a table.
  N.SetValeur(Cardinal{4294967295u});
  EXPECT_EQ(N.GetValeur(), u"4294967295");
  N.SetValeur(Integer{-1});  // not its kind
  EXPECT_EQ(N.GetValeur(), u"4294967295");
  TStructureChampInteger I(u"I");
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int before the minus sign
  // applies.
  I.SetValeur(Integer{-2147483647 - 1});
  EXPECT_EQ(I.GetValeur(), u"-2147483648");
}

TEST(StructureTable, IndexEtClePrimaire) {
  TStructureTable T(u"T", FSSQL_Aucun);
  TStructureChamp* A = T.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"A"));
  TStructureChamp* B = T.AjouterChamp(std::make_unique<TStructureChampInteger>(u"B"));
  // The index receives bare pointers to fields owned by the table. The same field may serve in an
  // index and in the key, as A does.
  TStructureIndex* Index = T.AjouterIndex(std::make_unique<TStructureIndex>(u"IX", true, std::vector<TStructureChamp*>{A, B}));
  EXPECT_EQ(Index->NombreChamps(), 2);
  EXPECT_TRUE(Index->GetUnique());
  T.SetContraintePK(std::make_unique<TStructureContraintePK>(u"PK1", std::vector<TStructureChamp*>{A}));
  // Replacing the key frees the previous one (checked by the sanitizer build).
  T.SetContraintePK(std::make_unique<TStructureContraintePK>(u"PK2", std::vector<TStructureChamp*>{A, B}));
  EXPECT_EQ(T.GetContraintePK()->GetNom(), u"PK2");
  EXPECT_EQ(T.GetContraintePK()->NombreChamps(), 2);
}

}  // namespace
}  // namespace qv
