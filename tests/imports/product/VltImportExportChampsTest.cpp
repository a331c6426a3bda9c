// The product's field kinds: the discipline, the state of a certificate, the families a record is
// filed into; and the lookup of generic families of appraisals.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "imports/product/VltFamilleGenerique.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportChamps.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {
namespace test {

namespace {

TOptionsFormatImportExport FormatListe() {
  TOptionsFormatImportExport F;
  F.FSeparateurListe = u';';
  return F;
}

// The code is the first word, the label the rest with its own spaces; an over-long part is cut
// in a real import and refused in the preview.
TEST(ChampImportDisciplineVLT, CodeEtLibelle) {
  const struct {
    String Valeur;
    String Code;
    String Libelle;
  } Cas[] = {
      {u"HG Histoire géographie", u"HG", u"Histoire géographie"},
      {u"EPS", u"EPS", u""},
      {u"ABCDEFGHIJ Latin", u"ABCDEFGH", u"Latin"},
      {u"L Langues anciennes et", u"L", u"Langues anciennes et"},
  };
  const TOptionsFormatImportExport Format;
  for (const auto& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Valeur));
    TChampImportDisciplineVLT Champ(u"DISCIPLINE", false);
    String V = C.Valeur;
    Champ.SetFrom(V, Format, true);
    EXPECT_EQ(Champ.FNomDiscipline, C.Code);
    EXPECT_EQ(Champ.FLib, C.Libelle.substr(0, 15));
    Champ.InitialiserValeur();
    EXPECT_TRUE(Champ.FNomDiscipline.empty() && Champ.FLib.empty());
  }
  TChampImportDisciplineVLT Champ(u"DISCIPLINE", false);
  String Long = u"ABCDEFGHIJ Latin";
  EXPECT_THROW(Champ.SetFrom(Long, Format, false), EExceptionImportExportChampsMultiples);
}

TEST(ChampImportEtatAttestationVLT, EtatLu) {
  const TOptionsFormatImportExport Format;
  const struct {
    String Valeur;
    TypeEtatAttestation Etat;
  } Cas[] = {
      {u"", ATT_NonRempli},
      {u"délivrée", ATT_Delivree},
      {u"Non Délivrée", ATT_NonDelivree},
      {u"Non renseigné", ATT_NonRempli},
      {u"Obtenue", ATT_NonRempli},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Valeur));
    TChampImportEtatAttestationVLT Champ(u"ASSR", false);
    String V = C.Valeur;
    Champ.SetFrom(V, Format, true);
    EXPECT_EQ(Champ.EtatAttestation(), C.Etat);
  }
  TChampImportEtatAttestationVLT Champ(u"ASSR", false);
  String Vide;
  Champ.SetFrom(Vide, Format, true);
  EXPECT_EQ(Champ.StrValeur(), u"Non renseigné");
  String Inconnue = u"Obtenue";
  EXPECT_THROW(Champ.SetFrom(Inconnue, Format, false), EExceptionImportExportEnumere);
  // A required field refuses the empty value, even in a real import.
  TChampImportEtatAttestationVLT Requis(u"ASSR", true);
  EXPECT_THROW(Requis.SetFrom(Vide, Format, true), EExceptionImportExportChaineObligatoireVide);
}

class ChampImportFamillesVLT : public BaseCourante {
 protected:
  TXiFamille& Familles() { return *FBase->Table<TXiFamille>(); }
  Cardinal SousFamille(Cardinal AFamille, const String& ANom) {
    TXiSousFamille& T = *FBase->Table<TXiSousFamille>();
    TypeSousFamille Cle{};
    Cle.NumeroFamille = AFamille;
    Cle.Nom = ANom;
    return AFamille == 0 ? 0 : T.NumeroDeCle(T.FIndexFamilleNom, Cle, 2);
  }
  Boolean Range(Cardinal AFamille, const String& ASousFamille, Cardinal AElement) {
    return FBase->Table<TXiRelationFamille>()->ChercherRelation(SousFamille(AFamille, ASousFamille), AElement, FAM_Classe) != 0;
  }
  // A class to file (the links name existing records).
  Cardinal Classe() {
    return ArticleEssai<TXiClasse>(*FBase, FIdent, [this](TypeClasse& C) { C.Nom = u"C" + IntToStr(Integer(FIdent)); });
  }
  void Filer(TChampImportFamillesVLT& AChamp, String AValeur, Cardinal AElement) {
    AChamp.InitialiserValeur();
    AChamp.SetFrom(AValeur, FormatListe(), true);
    AChamp.CreerEtAssocierFamilles(AElement);
  }
  Cardinal FIdent = 100;
};

// A sub-family alone goes to "A renommer"; "<Options>Latin" to Latin of Options; a value ending
// at ">" files nothing; a second record reuses what the first created and is counted nowhere.
TEST_F(ChampImportFamillesVLT, FamillesEtSousFamilles) {
  TChampImportFamillesVLT Champ(u"FAMILLES", false, FAM_Classe);
  TCorrespondanceImport Corresp(true);
  Corresp.Associer(u"1", &Champ);
  Champ.InitialiserImport(Corresp);
  const Cardinal C1 = Classe(), C2 = Classe(), C3 = Classe();
  Filer(Champ, u"Latin; <Options> Latin ;<Sport>", C1);
  const Cardinal ARenommer = Familles().ChercherParNom(u"A renommer");
  const Cardinal Options = Familles().ChercherParNom(u"Options");
  ASSERT_NE(ARenommer, 0u);
  ASSERT_NE(Options, 0u);
  EXPECT_TRUE(Range(ARenommer, u"Latin", C1));
  EXPECT_TRUE(Range(Options, u"Latin", C1));
  EXPECT_EQ(Familles().ChercherParNom(u"Sport"), 0u) << "an empty sub-family files nothing";
  EXPECT_TRUE(Familles().Lire(Options).GenresFamille == TEnsemble<TypeGenreFamille>{FAM_Classe});
  EXPECT_EQ(Champ.FNbCreationFamille, 2);
  EXPECT_EQ(Champ.FNbCreationSousFamille, 2);

  Filer(Champ, u"<options>Latin", C2);
  EXPECT_TRUE(Range(Options, u"Latin", C2));
  EXPECT_EQ(Champ.FNbCreationFamille, 2);
  EXPECT_EQ(Champ.FNbCreationSousFamille, 2);
  // A family of another genre gains the field's: counted as a creation.
  Boolean Cree = false;
  const Cardinal Niveaux = ChercherOuCreerFamilleImport(u"Niveaux", FAM_Eleve, Cree);
  Filer(Champ, u"<Niveaux>Sixième", C3);
  EXPECT_TRUE(Range(Niveaux, u"Sixième", C3));
  EXPECT_EQ(Champ.FNbCreationFamille, 3);
  EXPECT_EQ(Champ.FNbCreationSousFamille, 3);
}

class FamilleGenerique : public BaseCourante {
 protected:
  Cardinal Famille(TypeGenreFamilleGenerique AGenre, const String& ALibelle, Cardinal AProfesseur) {
    return ArticleEssai<TXiFamilleGenerique>(*FBase, FIdent, [&](TypeFamilleGenerique& F) {
      F.Genre = AGenre;
      F.Libelle = ALibelle;
      F.NumeroProfesseur = AProfesseur;
    });
  }
  static TypeFamilleGenerique Cle(TypeGenreFamilleGenerique AGenre, const String& ALibelle, Cardinal AProfesseur) {
    TypeFamilleGenerique F{};
    F.Genre = AGenre;
    F.Libelle = ALibelle;
    F.NumeroProfesseur = AProfesseur;
    return F;
  }
  Cardinal FIdent = 100;
};

// The label ignores case and accents; the genre and the teacher must be the same.
TEST_F(FamilleGenerique, GetArticleNumero) {
  const Cardinal Travail = Famille(Comportement, u"Travail", 3);
  const Cardinal Ecole = Famille(Comportement, u"Travail", 0);
  Famille(Comportement, u"Travaux", 4);
  const Cardinal Eleve = Famille(Progression, u"Élève", 0);
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(Cle(Comportement, u"travail", 3)), Travail);
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(Cle(Comportement, u"TRAVAIL", 0)), Ecole);
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(Cle(Comportement, u"travail", 4)), 0u) << "another teacher's";
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(Cle(Assiduite, u"Travail", 3)), 0u) << "another genre";
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(Cle(Progression, u"eleve", 0)), Eleve);
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(1, Cle(Comportement, u"travail", 3)), Travail);
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(7, Cle(Comportement, u"travail", 3)), 0u) << "no such base";
}

}  // namespace

}  // namespace test
}  // namespace qv
