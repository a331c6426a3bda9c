// The grading services' import over the current school base: the services of a row's subject
// for its group and class, their parents, optional flag and the class's coefficient.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportChamps.h"
#include "imports/product/VltImportExportServiceNote.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "tests/imports/product/ImportDeTexte.h"

namespace qv {
namespace test {

class ImportServices : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
        ArticleEssai<TXiMaquetteReleve>(*FBase, FIdent, [](TypeMaquetteReleve&) {}));
    FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(ArticleEssai<TXiBulletin>(*FBase, FIdent, [](TypeBulletin&) {}));
    FBase->Table<TXiEntete>()->SetNumeroEntetePrincipal(ArticleEssai<TXiEntete>(*FBase, FIdent, [](TypeEnteteCP&) {}));
    ArticleEssai<TXiAutorisationProfesseur>(*FBase, FIdent, [](TypeAutorisationProfesseur& P) {
      P.Libelle = u"Profil 1";
      P.OrigineCreation = OCAPr_Pre_Profil1;
    });
  }
  TXiService& Services() { return *FBase->Table<TXiService>(); }
  TResultatImportTexte Importer(StringView ATexte) {
    auto Import = TImportExport::Creer<TImportService>();
    return ImporterTexte(*Import, ATexte,
                         {{1, u"MAT"},
                          {2, u"SOUSMAT"},
                          {3, u"CLAGRP~CLASSE"},
                          {4, u"CLAGRP~GROUPE"},
                          {5, u"PROFS"},
                          {6, u"FACULT"},
                          {7, u"COEFF"}});
  }
  Cardinal Numero(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur) {
    return Services().GetNumeroService(AGenre, AMatiere, AClasse, AGroupe, AProfesseur);
  }
  Cardinal FIdent = 9000;
};

namespace {

// A row with a class and a group: the group's subject service first, the class's under it; the
// teacher and subject created; the optional flag written on both.
TEST_F(ImportServices, ServiceDeGroupePereDuServiceDeClasse) {
  const TResultatImportTexte R = Importer(u"Maths\t\t6A\tLatin\tDUPONT Jean\tOui\t\n");
  EXPECT_EQ(R.NbAcceptees, 1);
  Boolean Cree = false;
  const Cardinal Maths = ChercherOuCreerMatiereImport(u"Maths", String(), Cree);
  const Cardinal Classe = NumeroClasseImport(u"6A");
  const Cardinal Groupe = ChercherOuCreerGroupeImport(u"Latin", Cree);
  const Cardinal Dupont = NumeroProfesseurImport(u"DUPONT", u"Jean");
  ASSERT_FALSE(Cree);
  ASSERT_NE(Dupont, 0u);
  const Cardinal DeGroupe = Numero(GS_Matiere, Maths, 0, Groupe, Dupont);
  const Cardinal DeClasse = Numero(GS_Matiere, Maths, Classe, Groupe, Dupont);
  ASSERT_NE(DeGroupe, 0u);
  ASSERT_NE(DeClasse, 0u);
  EXPECT_EQ(Services().Lire(DeClasse).IdentServicePere, Services().Lire(DeGroupe).Ident);
  EXPECT_TRUE(Services().Lire(DeGroupe).Facultatif);
  EXPECT_TRUE(Services().Lire(DeClasse).Facultatif);
  EXPECT_NE(R.Rapport.find(u"2 services ont été ajoutés"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Un professeur a été ajouté"), String::npos);
  // Again: found, nothing made.
  EXPECT_EQ(Importer(u"Maths\t\t6A\tLatin\tDUPONT Jean\tOui\t\n").Rapport, u"Aucune nouvelle donnée n'a été importée");
}

// The sub-subject's service under the class's subject service; a class whose sub-subject
// service exists gets no class service; the co-teachers follow the teacher.
TEST_F(ImportServices, SousMatieresEtCoEnseignants) {
  Importer(u"Français\tGrammaire\t5B\t\tMARTIN Paul\t\t\n");
  Boolean Cree = false;
  const Cardinal Francais = ChercherOuCreerMatiereImport(u"Français", String(), Cree);
  const Cardinal Grammaire = ChercherOuCreerSousMatiereImport(Francais, u"Grammaire", Cree);
  const Cardinal B5 = NumeroClasseImport(u"5B");
  const Cardinal Martin = NumeroProfesseurImport(u"MARTIN", u"Paul");
  const Cardinal DeClasse = Numero(GS_Matiere, Francais, B5, 0, Martin);
  const Cardinal SousService = Numero(GS_SousMatiere, Grammaire, B5, 0, Martin);
  ASSERT_NE(DeClasse, 0u);
  ASSERT_NE(SousService, 0u);
  EXPECT_EQ(Services().Lire(SousService).IdentServicePere, Services().Lire(DeClasse).Ident);

  // Another class whose sub-subject service exists already: no subject service is made for it.
  const Cardinal C4 = ChercherOuCreerClasseImport(u"4C", Cree);
  Service(GS_SousMatiere, Grammaire, C4, 0, Martin);
  const Integer Avant = Services().NombreArticles();
  Importer(u"Français\tGrammaire\t4C\t\tMARTIN Paul\t\t\n");
  EXPECT_EQ(Numero(GS_Matiere, Francais, C4, 0, Martin), 0u);
  EXPECT_EQ(Services().NombreArticles(), Avant);

  Importer(u"Anglais\t\t3D\t\tDURAND Luc, LEROY Anne\t\t\n");
  const Cardinal Anglais = ChercherOuCreerMatiereImport(u"Anglais", String(), Cree);
  const Cardinal Durand = NumeroProfesseurImport(u"DURAND", u"Luc");
  ASSERT_NE(NumeroProfesseurImport(u"LEROY", u"Anne"), 0u) << "co-teacher created";
  EXPECT_NE(Numero(GS_Matiere, Anglais, NumeroClasseImport(u"3D"), 0, Durand), 0u);
}

// The class's coefficient for the subject: set only from a filled cell, without sub-subject; a
// coefficient of 1 makes no record; an existing record is kept as it is.
TEST_F(ImportServices, CoefficientDeLaClasse) {
  const struct {
    const char16_t* Ligne;
    const char16_t* Classe;
    Integer Attendu;  // -1: no record
  } Cas[] = {
      {u"Histoire\t\t6A\t\tDUPONT Jean\t\t\n", u"6A", -1},
      {u"Histoire\t\t6B\t\tDUPONT Jean\t\t1\n", u"6B", -1},
      {u"Histoire\t\t6C\t\tDUPONT Jean\t\t2,5\n", u"6C", 2 * 256 + 50},
      {u"Histoire\tCarto\t6D\t\tDUPONT Jean\t\t3\n", u"6D", -1},
      {u"Histoire\t\t6E\t\tDUPONT Jean\t\t999\n", u"6E", -1},
      {u"Histoire\t\t6C\t\tDUPONT Jean\t\t4\n", u"6C", 2 * 256 + 50},
  };
  // The grading period 1 that a created coefficient names.
  ASSERT_EQ(ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [](TypePeriodeNotation&) {}), 1u);
  TXiCoefficientGeneral& Coefficients = *FBase->Table<TXiCoefficientGeneral>();
  for (const auto& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Ligne));
    EXPECT_EQ(Importer(C.Ligne).NbAcceptees, 1);
    Boolean Cree = false;
    const Cardinal Histoire = ChercherOuCreerMatiereImport(u"Histoire", String(), Cree);
    TypeCoefficientGeneral Cle{};
    Cle.NumeroMatiere = Histoire;
    Cle.NumeroClasse = NumeroClasseImport(C.Classe);
    Cardinal Trouve = 0;
    for (const Cardinal N : Coefficients.ListeNumeros())
      if (Coefficients.Lire(N).NumeroMatiere == Histoire && Coefficients.Lire(N).NumeroClasse == Cle.NumeroClasse) Trouve = N;
    if (C.Attendu < 0)
      EXPECT_EQ(Trouve, 0u);
    else if (Trouve == 0)
      ADD_FAILURE() << "no coefficient";
    else
      EXPECT_EQ(Coefficients.Lire(Trouve).Coefficient, C.Attendu);
  }
}

// A preview looks nothing up and makes nothing.
TEST_F(ImportServices, ApercuSansEffet) {
  auto Import = TImportExport::Creer<TImportService>();
  const TResultatImportTexte R =
      ImporterTexte(*Import, u"Maths\t6A\tDUPONT Jean\n", {{1, u"MAT"}, {2, u"CLAGRP~CLASSE"}, {3, u"PROFS"}}, true);
  EXPECT_EQ(R.NbAcceptees, 1);
  EXPECT_EQ(Services().NombreArticles(), 0);
  EXPECT_EQ(NumeroClasseImport(u"6A"), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
