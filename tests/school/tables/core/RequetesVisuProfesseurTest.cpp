// A teacher's name in each name format: the civility's text trimmed and left out when empty,
// the first name's initial in capitals, nothing for the formats a teacher has no text for.
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/people/TableDor_Professeur.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(RequetesVisuProfesseur, NomDansChaqueFormat) {
  TXiCivilite Civilites;
  TypeCivilite Civ{};
  Civilites.InitialiserContenu(Civ);
  Civ.Nom = u" Mme ";
  const Cardinal Madame = Civilites.Creer(Civ);
  TRequetesVisuCivilite VisuCivilites(&Civilites);
  const TRequetesVisuProfesseur Visu(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     &VisuCivilites, nullptr, nullptr);
  TypeProfesseur Complet{};
  Complet.Nom = u"Durand";
  Complet.Prenom = u"élise";
  Complet.NumeroCivilite = Madame;
  TypeProfesseur SansPrenom{};
  SansPrenom.Nom = u"Durand";

  struct TCas {
    TypeModeNomEtPrenom Format;
    const char16_t* Complet;
    const char16_t* SansPrenom;
  };
  const TCas Cas[] = {
      {MNP_Nom, u"Durand", u"Durand"},
      {MNP_Civ_Nom, u"Mme Durand", u"Durand"},
      {MNP_Prenoms, u"élise", u""},
      {MNP_Nom_Prenom, u"Durand élise", u"Durand"},
      {MNP_Civ_Nom_Prenoms, u"Mme Durand élise", u"Durand"},
      {MNP_Nom_IPrenom, u"Durand É.", u"Durand"},
      {MNP_Civ_Nom_IPrenom, u"Mme Durand É.", u"Durand"},
      {MNP_INom_IPrenom, u"DÉ", u"D."},
      {MNP_IPrenom_Nom, u"É. Durand", u"Durand"},
      {MNP_Civ_IPrenom_Nom, u"Mme É. Durand", u"Durand"},
      {MNP_PremierPrenomFormatte_Nom, u"élise Durand", u"Durand"},
      {MNP_Civ_Prenom_Nom, u"Mme élise Durand", u"Durand"},
      {MNP_2eme_Prenom, u"", u""},
      {static_cast<TypeModeNomEtPrenom>(21), u"", u""},
      {MNP_Prenom, u"élise", u""},
      {MNP_Civ_Nom_Prenom, u"Mme Durand élise", u"Durand"},
      {MNP_Prenom_Nom, u"élise Durand", u"Durand"},
      {MNP_1er_Prenom, u"élise", u""},
      {MNP_3eme_Prenom, u"", u""},
      {MNP_Nom_Prenoms, u"Durand élise", u"Durand"},
      {MNP_Nom_PremierPrenomFormatte, u"Durand élise", u"Durand"},
      {MNP_1er_PrenomFormatte, u"élise", u""},
  };
  static_assert(std::size(Cas) == 22);  // the 21 formats and one beyond
  for (const TCas& C : Cas) {
    EXPECT_EQ(Visu.StrProfesseur(Complet, C.Format), C.Complet) << static_cast<int>(C.Format);
    EXPECT_EQ(Visu.StrProfesseur(SansPrenom, C.Format), C.SansPrenom) << static_cast<int>(C.Format);
  }
  // A teacher that does not exist has no text.
  EXPECT_EQ(Visu.StrProfesseurNumero(1, MNP_Nom), u"");
}

}  // namespace
}  // namespace qv
