// The texts of a message's recipient by kind of person, and the visibility options of a letter
// template as a Cardinal.
#include <gtest/gtest.h>

#include "school/stored/communication/Type_OptionVisibiliteMessage.h"
#include "school/stored/communication/UtilitaireDor_Message.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace {

// Builds a small base with an inspector and a teacher, asks VisuMessagePourGenre for the display
// object of a kind of person, and compares its texts by article number. Kinds without a matching
// article must give empty texts, not an error. The second test converts visibility options to a
// Cardinal and back.
TEST(VisuMessage, ParGenre) {
  const std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  TypeCivilite C{};
  C.Ident = 1;
  C.Nom = u"M.";
  TypeInspecteurPedagogique I{};
  I.Ident = 2;
  // The title is created first because the inspector keeps its article number, not its text; the
  // teacher below reuses the same number.
  I.NumeroCivilite = Base->Table<TXiCivilite>()->CreerArticleSansControle(C);
  I.Nom = u"Petit";
  I.Prenom = u"Luc";
  const Cardinal Inspecteur = Base->Table<TXiInspecteurPedagogique>()->CreerArticleSansControle(I);

  // A kind with no display object gives null, so the results below are asserted before use.
  EXPECT_EQ(VisuMessagePourGenre(Base.get(), static_cast<TypeGenreIndividuMessage>(7)), nullptr);
  const auto Ipr = VisuMessagePourGenre(Base.get(), GIM_IPR);
  ASSERT_NE(Ipr, nullptr);
  EXPECT_EQ(Ipr->CiviliteIndividuNumero(Inspecteur), u"M.");
  EXPECT_EQ(Ipr->NomIndividuNumero(Inspecteur), u"Petit");
  // The second argument adds the first name and the third the title: false, true gives "M. Petit",
  // while true, false gives "Petit Luc".
  EXPECT_EQ(Ipr->NomIndividuNumero(Inspecteur, false, true), u"M. Petit");
  EXPECT_EQ(Ipr->NomIndividuNumero(Inspecteur, true, true), u"M. Petit Luc");
  EXPECT_EQ(Ipr->NomIndividuNumero(Inspecteur, true, false), u"Petit Luc");
  EXPECT_EQ(Ipr->NomPrenomIndividuNumero(Inspecteur), u"Petit Luc");
  // This mode keeps the initials only, the surname's before the first name's.
  EXPECT_EQ(Ipr->NomEtPrenomIndividuNumero(Inspecteur, MNP_INom_IPrenom), u"PL");
  EXPECT_EQ(Ipr->VilleIndividuNumero(Inspecteur), u"");  // no address
  EXPECT_EQ(TVisuMessage::ModeNom(false, true), MNP_Civ_Nom);
  // A teacher's texts come from the teachers' display queries.
  TypeProfesseur P{};
  Base->Table<TXiProfesseur>()->InitialiserContenu(P);
  P.Ident = 3;
  P.NumeroCivilite = I.NumeroCivilite;
  P.Nom = u"Roy";
  P.Prenom = u"Eva";
  const Cardinal Professeur = Base->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  const auto Professeurs = VisuMessagePourGenre(Base.get(), GIM_Professeur);
  ASSERT_NE(Professeurs, nullptr);
  EXPECT_EQ(Professeurs->NomIndividuNumero(Professeur, true, true), u"M. Roy Eva");
  EXPECT_EQ(Professeurs->Adresse1IndividuNumero(Professeur), u"");
  // The staff's queries are there, over no staff table yet; the students' find no student here.
  const auto Personnel = VisuMessagePourGenre(Base.get(), GIM_Personnel);
  ASSERT_NE(Personnel, nullptr);
  EXPECT_TRUE(Personnel->AUneRequete());
  // Article 1 does not exist for this kind: the query is present but finds nothing, and the text
  // is empty.
  EXPECT_EQ(Personnel->NomIndividuNumero(1, true, true), u"");
  const auto Eleve = VisuMessagePourGenre(Base.get(), GIM_Eleve);
  ASSERT_NE(Eleve, nullptr);
  EXPECT_TRUE(Eleve->AUneRequete());
  EXPECT_EQ(Eleve->PaysIndividuNumero(1), u"");
}

TEST(VisuMessage, OptionsDeVisibiliteEnCardinal) {
  using M = TMethodesEnsembleOptionVisibiliteMessage;
  // 36 is 4 + 32, one bit for each of the two options.
  EXPECT_EQ(M::EnsembleEnCardinal({OVM_Eleves, OVM_VS}), 36u);
  EXPECT_EQ(M::EnsembleEnCardinal({}), 0u);
  EXPECT_TRUE(M::CardinalEnEnsemble(256).EstVide());
  // The value is 484: the bits 64, 128 and 256 match no option and are dropped, which leaves the
  // two options of 36.
  EXPECT_EQ(M::CardinalEnEnsemble(36 + 0xC0 + 0x100), (TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS}));
  EXPECT_EQ(M::CardinalEnEnsemble(M::EnsembleEnCardinal({OVM_Administrateur, OVM_HTTP})),
            (TypeOptionsVisibiliteMessage{OVM_Administrateur, OVM_HTTP}));
}

}  // namespace
}  // namespace qv
