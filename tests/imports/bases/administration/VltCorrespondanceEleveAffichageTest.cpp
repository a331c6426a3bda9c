// The student-match screen's display-free half: its texts for each kind of import, a row as it
// is shown (the fields that differ in red, the base side empty for a candidate the base does not
// hold), and what showing it gives back whether it was validated or closed.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/DateHeure.h"
#include "imports/bases/administration/VltCorrespondanceEleveAffichage.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

TEST(TextesCorrespondanceEleve, SelonLeGenreDImport) {
  const struct {
    TypeImport Genre;
    TypeSetDonneeImportKRT Infos;
    const char16_t *Caption, *Identite, *Debut1;
    bool Label2Haut;
  } Cas[] = {
      {tiSconet, {}, u"Mise à jour des élèves", u"Identité SCONET", u"Des correspondances ont été établies entre des élèves de SCONET", false},
      {tiAscii, {}, u"Import et mise à jour des élèves", u"Identité Fichier texte",
       u"Des correspondances ont été établies entre des élèves présents dans le Fichier texte", false},
      {tiKRT, {I_KRT_Eleve, I_KRT_MAJEleve}, u"Import et mise à jour des élèves", u"Identité KRT",
       u"Des élèves avec le même numéro national d'identité", true},
      {tiKRT, {I_KRT_Eleve}, u"Import des nouveaux élèves", u"Identité KRT", u"Des élèves avec le même numéro national", true},
      {tiKRT, {I_KRT_MAJEleve}, u"Mise à jour des élèves", u"Identité KRT",
       u"La mise à jour des données administratives de certains élèves n'a pas été faite", false},
      // Neither new nor updated students: the design texts.
      {tiKRT, {I_KRT_Cours}, u"Mise en correspondance des élèves", u"", u"", false},
  };
  for (const auto& C : Cas) {
    const TTextesCorrespondanceEleve T = TextesCorrespondanceEleve(C.Genre, C.Infos);
    SCOPED_TRACE(StringVersUtf8(C.Caption));
    EXPECT_EQ(T.Caption, C.Caption);
    EXPECT_EQ(T.IdentiteImport, C.Identite);
    EXPECT_EQ(T.Label1.substr(0, String(C.Debut1).size()), C.Debut1);
    EXPECT_EQ(T.Label2Haut, C.Label2Haut);
  }
  EXPECT_EQ(TextesCorrespondanceEleve(tiKRT, {I_KRT_Eleve}).Label4,
            u"- Sinon, mettez NON d'un double clic, pour que VELTRAC crée un nouvel élève avec le même numéro d'identité.");
  EXPECT_EQ(TextesCorrespondanceEleve(tiAscii, {}).Titre,
            u"TABLEAU DE CORRESPONDANCE DES ÉLÈVES PRÉSENTS DANS LE FICHIER TEXTE / VELTRAC");
}

class LignesCorrespondanceEleve : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TypeEleve E{};
    E.Ident = 10;
    E.Nom = u"Martin";
    E.Prenom = u"Jean";
    E.InfoNaissance.Date = EncodeDate(2014, 3, 9);
    E.NumeroNational = u"070123456AB";
    FEleve = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
    FMatcheur = std::make_unique<TUtilitaireCorrespondanceEleve>(FBase, tiSconet, TypeSetDonneeImportKRT{});
    FMatcheur->OuvrirCorrespondanceEleve();
  }
  Cardinal FEleve = 0;
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FMatcheur;
};

TEST_F(LignesCorrespondanceEleve, DifferencesEnRougeEtCandidatAbsent) {
  // Sorted by name: "MARTIN" (the base's student, spelt otherwise), then "Zola" (no candidate).
  FMatcheur->AjouterCorresponanceEleve({u"MARTIN", u"Jean", EncodeDate(2014, 3, 9), FEleve, true});
  FMatcheur->AjouterCorresponanceEleve({u"Zola", u"Emile", 0, 0, false});
  ASSERT_EQ(FMatcheur->NombreCorrespondanceEleve(), 2);
  const TLigneCorrespondanceEleveAffichee A = LigneCorrespondanceEleve(*FMatcheur, FBase, 0);
  EXPECT_TRUE(A.CandidatExiste);
  EXPECT_TRUE(A.Correspond);
  const char16_t* const Textes[] = {u"070123456AB", u"MARTIN", u"Jean", u"09/03/2014", u"", u"Martin", u"Jean", u"09/03/2014"};
  const bool Rouges[] = {false, true, false, false, false, true, false, false};
  for (int I = 0; I < CNombreColonnesCorrespondanceEleve; ++I) {
    EXPECT_EQ(A.Cellules[I].Texte, Textes[I]) << I;
    EXPECT_EQ(A.Cellules[I].Rouge, Rouges[I]) << I;
  }
  const TLigneCorrespondanceEleveAffichee B = LigneCorrespondanceEleve(*FMatcheur, FBase, 1);
  EXPECT_FALSE(B.CandidatExiste);
  EXPECT_EQ(B.Cellules[1].Texte, u"Zola");
  EXPECT_EQ(B.Cellules[3].Texte, u"");
  for (int I : {0, 5, 6, 7}) EXPECT_EQ(B.Cellules[I].Texte, u"") << I;
  // Without a base, the imported side alone.
  const TLigneCorrespondanceEleveAffichee C = LigneCorrespondanceEleve(*FMatcheur, nullptr, 0);
  EXPECT_EQ(C.Cellules[1].Texte, u"MARTIN");
  EXPECT_EQ(C.Cellules[5].Texte, u"");

  // Closed without validation: false, and the association handed back as the matcher holds it.
  TAssociationCardinalCardinal Association(0, false);
  Association.SetValeur(99, 1);
  EXPECT_FALSE(AfficherCorrespondancesEleves(*FMatcheur, &Association, nullptr, [] { return false; }));
  EXPECT_EQ(Association.NbCouples(), FMatcheur->AssociationCorrespondanceEleve().NbCouples());
  EXPECT_FALSE(Association.ContientClef(99));
  EXPECT_TRUE(AfficherCorrespondancesEleves(*FMatcheur, nullptr, nullptr, [] { return true; }));
}

}  // namespace
}  // namespace test
}  // namespace qv
