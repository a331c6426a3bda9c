// The internship imports over the current school base: companies, tutors and trainees, each
// found by its key or created, then changed where the row says.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "imports/product/VltImportExportStage.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "tests/imports/product/ImportDeTexte.h"

namespace qv {
namespace test {

// Runs the internship importers on tab-separated text against a school base prepared anew for each
// test, then checks the tables they fill and the report they return. A test first creates the
// students it needs, then calls Importer, which pairs column numbers with field paths and hands a
// new importer to ImporterTexte. The result carries the accepted count, the refused row numbers
// and the report text, while the records are read back through Table. Two runs in one test share
// the base but not the importer, so the second run finds what the first one created. The last test
// needs no base: it only inspects the field views.
class ImportStages : public BaseCourante {
 protected:
  // The year: 1 September 2025 to 30 June 2026.
  static constexpr TDateTime cDebutAnnee = 45901, cFinAnnee = 46203;

  // The parent's SetUp has to run first, because the year is set through FBase. The students'
  // class memberships use the same two dates.
  void SetUp() override {
    BaseCourante::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cFinAnnee, cDebutAnnee);
  }
  // Gives a reference into the base, not a snapshot: a table fetched before a second import also
  // shows that import's records.
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  // Reads the date with the import's own parser and default conventions, so expected values and
  // imported ones are built the same way. The parser's result is not looked at: pass only texts
  // that read as dates.
  static TDateTime Date(StringView ATexte) {
    TDateTime D = 0;
    EssayerDateImport(ATexte, TConventionsImport{}, D);
    return D;
  }
  // A student born on that day, in a class over the year when AClasse.
  Cardinal EleveNe(const String& ANom, const String& APrenom, StringView ANaissance, Boolean AClasse) {
    // The record is filled by the lambda, and the number that comes back is what the relations and
    // assertions use.
    const Cardinal E = ArticleEssai<TXiEleve>(*FBase, FIdent, [&](TypeEleve& R) {
      R.Nom = ANom;
      R.Prenom = APrenom;
      R.InfoNaissance.Date = Date(ANaissance);
    });
    if (AClasse) {
      // The class name is "3" followed by the student's name, so students of different names get
      // different classes. The membership covers the whole year, first day to last.
      const Cardinal K = ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) { C.Nom = u"3" + ANom; });
      Membre(E, TypeGenreRessource::Classe, K, cDebutAnnee, cFinAnnee);
    }
    return E;
  }
  // TImport cannot be deduced from the arguments and must be written at the call. A new importer
  // is made each time, so the counts in a report belong to one run alone.
  template <class TImport>
  TResultatImportTexte Importer(StringView ATexte, std::initializer_list<std::pair<Integer, const char16_t*>> AColonnes,
                                Boolean ASimulation = false) {
    auto Import = TImportExport::Creer<TImport>();
    return ImporterTexte(*Import, ATexte, AColonnes, ASimulation);
  }
  // Ten columns, so each row needs nine tabs even when its last cells are empty. A "~" in a path
  // leads into a group, as in the tutor's name under MDS.
  TResultatImportTexte Stagiaires(StringView ATexte) {
    return Importer<TImportStagiaire>(ATexte, {{1, u"NOMELEVE"},
                                               {2, u"PRENOMELEVE"},
                                               {3, u"DDNELEVE"},
                                               {4, u"TYPE"},
                                               {5, u"ENTREPRISE~RaisonSoc"},
                                               {6, u"SUJET"},
                                               {7, u"DETAIL"},
                                               {8, u"MDS~M_NOM"},
                                               {9, u"MDS~M_PRENOM"},
                                               {10, u"Periode"}});
  }
  Cardinal FIdent = 9000;
};

namespace {

// A student without a class in the year refuses his row before anything is made; one internship
// per student, session, company and subject, a second row of the same updating it; an empty
// subject takes the run's default subject, made once; the session gets the class, the
// internship its tutor.
TEST_F(ImportStages, Stagiaires) {
  // This number is kept to check who owns the internships. The second student's number is dropped,
  // since no record should ever refer to him.
  const Cardinal Alice = EleveNe(u"ROUX", u"Alice", u"12/03/2010", true);
  EleveNe(u"VERT", u"Hugo", u"01/02/2010", false);
  TResultatImportTexte R = Stagiaires(u"VERT\tHugo\t01/02/2010\tObservation\tDurand\tVente\t\t\t\t\n");
  // Refused rows are numbered from 1.
  EXPECT_EQ(R.Refusees, (std::vector<Integer>{1}));
  // The row names a type and a company that do not exist yet. A lookup of 0 for the type and an
  // empty company table show that the refusal came before either was created.
  EXPECT_EQ(Table<TXiTypeDeStage>().ChercherTexteSansCasseNiAccents(Table<TXiTypeDeStage>().FIndexLibelle,
                                                                    &TypeTypeDeStage::Libelle, u"Observation"),
            0u);
  EXPECT_EQ(Table<TXiEntreprise>().NombreArticles(), 0);

  // Row 1 creates the Vente internship and row 2 updates its detail. Row 3 creates one under the
  // default subject and row 4 repeats it without change. Row 5 creates Achat. That makes five
  // accepted rows, three internships and one modification.
  R = Stagiaires(
      u"ROUX\tAlice\t12/03/2010\tObservation\tDurand\tVente\tpremier\tPETIT\tLuc\t\n"
      u"ROUX\tAlice\t12/03/2010\tObservation\tDurand\tVente\tsecond\tPETIT\tLuc\t\n"
      u"ROUX\tAlice\t12/03/2010\tObservation\tDurand\t\t\t\t\t\n"
      u"ROUX\tAlice\t12/03/2010\tObservation\tDurand\t\t\t\t\t\n"
      u"ROUX\tAlice\t12/03/2010\tObservation\tDurand\tAchat\t\t\t\t\n");
  EXPECT_EQ(R.NbAcceptees, 5);
  auto& Stages = Table<TXiStage>();
  ASSERT_EQ(Stages.NombreArticles(), 3);
  auto& Sujets = Table<TXiSujetDeStage>();
  EXPECT_EQ(Sujets.NombreArticles(), 3) << "Vente, Achat and the run's default subject";
  Cardinal Vente = 0;
  // Student, session and company are the same for the three internships, so the subject's label is
  // what tells them apart.
  for (const Cardinal N : Stages.ListeNumeros()) {
    const TypeStage S = Stages.Lire(N);
    EXPECT_EQ(S.NumeroEleve, Alice);
    const String Libelle = Sujets.Lire(S.NumeroSujetDeStage).Libelle;
    if (Libelle == u"Vente") {
      Vente = N;
    } else if (Libelle != u"Achat") {
      // A result of 0 from rfind with position 0 means "starts with". What follows the parenthesis
      // is left unchecked.
      EXPECT_EQ(Libelle.rfind(u"stages importés sans sujet (", 0), 0u);
    }
  }
  // Vente keeps its initial 0 if no internship had that subject, and the reads below need a real
  // number.
  ASSERT_NE(Vente, 0u);
  // The detail of row 2 replaced "premier" from row 1.
  EXPECT_EQ(Stages.Lire(Vente).SujetDetaille, u"second");
  auto& Sessions = Table<TXiSessionDeStage>();
  // The rows name no session, and the five of them share a single one.
  ASSERT_EQ(Sessions.NombreArticles(), 1);
  const Cardinal Session = Sessions.ListeNumeros()[0];
  EXPECT_EQ(Sessions.Lire(Session).Libelle.rfind(u"stages importés (", 0), 0u);
  // Five rows for the same student link his class to the session once, not five times.
  EXPECT_EQ(Table<TXiRelationSessionDeStageRessource>().GetListeNumerosParSession(Session).size(), 1u);
  auto& Maitres = Table<TXiMaitreDeStage>();
  // The tutor is named on rows 1 and 2 but created once, and his relation is to the Vente
  // internship.
  ASSERT_EQ(Maitres.NombreArticles(), 1);
  EXPECT_NE(Table<TXiRelationStageMaitreDeStage>().GetNumeroRelation(Vente, Maitres.ListeNumeros()[0]), 0u);
  // Row 4 changed nothing, so it is not counted: the report speaks of one modified internship, not
  // two.
  EXPECT_NE(R.Rapport.find(u"3 stages ont été ajoutés"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Un stage a été modifié"), String::npos);
  EXPECT_NE(R.Rapport.find(u"Un type de stage a été ajouté"), String::npos);
  EXPECT_NE(R.Rapport.find(u"3 sujets de stage ont été ajoutés"), String::npos);
}

// The periods of a text: each piece "du <start> au <end>" that reads as two dates; a piece
// without "au" or with a date that does not read is skipped; nothing read changes nothing.
TEST_F(ImportStages, Periodes) {
  // The class matters here: without it the row would be refused and there would be no internship
  // to carry periods.
  EleveNe(u"ROUX", u"Alice", u"12/03/2010", true);
  Stagiaires(u"ROUX\tAlice\t12/03/2010\tObservation\tDurand\tVente\t\t\t\tdu 06/10/2025 au 10/10/2025\n");
  auto& Stages = Table<TXiStage>();
  ASSERT_EQ(Stages.NombreArticles(), 1);
  const Cardinal Stage = Stages.ListeNumeros()[0];
  auto& Dates = Table<TXiDatesStage>();
  // Reads the table again at each call, so it shows the state after the latest import. The
  // comparisons depend on the order of the periods too.
  const auto Periodes = [&] {
    std::vector<std::pair<TDateTime, TDateTime>> P;
    for (const Cardinal N : Dates.GetListeNumerosParStage(Stage)) P.emplace_back(Dates.Lire(N).DateDebut, Dates.Lire(N).DateFin);
    return P;
  };
  using TPeriodes = std::vector<std::pair<TDateTime, TDateTime>>;
  EXPECT_EQ(Periodes(), (TPeriodes{{Date(u"06/10/2025"), Date(u"10/10/2025")}}));

  // The cases run in order on one internship, each starting from the periods left by the one
  // before. The second keeps one piece of four: an empty piece, one without "au" and one with an
  // impossible start date are skipped, and blanks around the last do no harm. The third reads
  // nothing and so expects the second's period again.
  const struct {
    const char16_t* Texte;
    bool Change;
    TPeriodes Attendu;
  } Cas[] = {
      {u"du 03/11/2025 au 07/11/2025;du 01/12/2025 au 05/12/2025",
       true,
       {{Date(u"03/11/2025"), Date(u"07/11/2025")}, {Date(u"01/12/2025"), Date(u"05/12/2025")}}},
      {u";du 12/01/2026;du 32/13/2025 au 05/02/2026; du 02/03/2026 au 06/03/2026 ",
       true,
       {{Date(u"02/03/2026"), Date(u"06/03/2026")}}},
      {u"du 12/01/2026;au 05/02/2026;sans date", false, {{Date(u"02/03/2026"), Date(u"06/03/2026")}}},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Texte));
    // The new periods replace the old ones: after the first case the October period is gone and
    // two remain. The returned value tells whether the periods were written.
    EXPECT_EQ(TImportStagiaire::ImporterPeriodes(Stage, C.Texte), C.Change);
    EXPECT_EQ(Periodes(), C.Attendu);
  }
  // A text of more periods than days in a year is no calendar: nothing written.
  String Long;
  // Each piece reads well on its own, so only their number, 367 against at most 366 days in a
  // year, can cause the refusal.
  for (Integer I = 0; I < 367; ++I) Long += u"du 02/03/2026 au 03/03/2026;";
  EXPECT_FALSE(TImportStagiaire::ImporterPeriodes(Stage, Long));
  EXPECT_EQ(Periodes(), Cas[2].Attendu);
}

// A company's contact mobile written without its fax; the insurer and head office created
// under their own report keys; a later row that gives the company its address and another field
// counts two modifications.
TEST_F(ImportStages, Entreprises) {
  // Held in a named variable because both runs use it: the list's underlying array lives as long
  // as the variable does.
  const std::initializer_list<std::pair<Integer, const char16_t*>> Colonnes = {{1, u"RaisonSoc"},
                                                                               {2, u"Resp~R-Mobile"},
                                                                               {3, u"Resp~R-Fax"},
                                                                               {4, u"Lieu~L-CieAss"},
                                                                               {5, u"Siege~S-Nom"},
                                                                               {6, u"APE"},
                                                                               {7, u"Lieu~L-Coords~ADRESSE1L"},
                                                                               {8, u"Lieu~L-Coords~CODEPOSTALL"},
                                                                               {9, u"Lieu~L-Coords~VILLEL"}};
  TResultatImportTexte R = Importer<TImportEntreprise>(u"Durand\t06 01 02 03 04\t\tMAIF\tDurand Holding\t\t\t\t\n", Colonnes);
  EXPECT_EQ(R.NbAcceptees, 1);
  auto& Entreprises = Table<TXiEntreprise>();
  ASSERT_EQ(Entreprises.NombreArticles(), 1);
  const Cardinal Durand = Entreprises.ListeNumeros()[0];
  TypeEntreprise E = Entreprises.Lire(Durand);
  EXPECT_FALSE(E.TelephoneMobileResponsable.Numero.empty());
  EXPECT_TRUE(E.FaxResponsable.empty());
  // Insurer and head office are records of their own that the company refers to by number, with 0
  // for none.
  EXPECT_NE(E.NumeroCompagnieAssurance, 0u);
  EXPECT_NE(E.NumeroSiegeSocial, 0u);
  EXPECT_NE(R.Rapport.find(u"Une entreprise a été ajoutée"), String::npos) << StringVersUtf8(R.Rapport);
  EXPECT_NE(R.Rapport.find(u"Une compagnie d'assurance a été ajoutée"), String::npos);
  EXPECT_NE(R.Rapport.find(u"Un siège social a été ajouté"), String::npos);
  EXPECT_EQ(R.Rapport.find(u"entreprise a été modifiée"), String::npos) << "a creation only";

  // The lower-case names still find the existing company and insurer, so neither table grows.
  R = Importer<TImportEntreprise>(u"durand\t\t\tmaif\t\t7112B\t1 rue Neuve\t69001\tLYON\n", Colonnes);
  EXPECT_EQ(Entreprises.NombreArticles(), 1);
  // E is a copy taken after the first run and has to be read again to show the second.
  E = Entreprises.Lire(Durand);
  EXPECT_EQ(E.NoAPE, u"7112B");
  EXPECT_EQ(Table<TXiCompagnieAssurance>().NombreArticles(), 1);
  // One company, but two modifications: the address counts as one and the APE code as the other.
  EXPECT_NE(R.Rapport.find(u"2 entreprises ont été modifiées"), String::npos) << StringVersUtf8(R.Rapport);
}

// A tutor row: the company made as a secondary entity, the tutor created with his e-mail, his
// function, his login and password ciphered (the password upper-cased); a row without the
// company's name is not imported.
TEST_F(ImportStages, MaitresDeStage) {
  // The second row has a tutor's name but an empty first cell, which is the company's name.
  const TResultatImportTexte R = Importer<TIMportMaitreDeStage>(
      u"Martin SA\tPETIT\tLuc\tGérant\tluc@martin.fr\tlpetit\tsecret\n"
      u"\tGRIS\tAnne\t\t\t\t\n",
      {{1, u"ENTREPRISE~RaisonSoc"},
       {2, u"M_NOM"},
       {3, u"M_PRENOM"},
       {4, u"M-Fonction"},
       {5, u"M_Coords~EMAILM"},
       {6, u"Login"},
       {7, u"MDP"}});
  EXPECT_EQ(R.NbAcceptees, 1);
  EXPECT_EQ(R.Refusees, (std::vector<Integer>{2}));
  auto& Maitres = Table<TXiMaitreDeStage>();
  ASSERT_EQ(Maitres.NombreArticles(), 1);
  const Cardinal Petit = Maitres.ListeNumeros()[0];
  const TypeMaitreDeStage M = Maitres.Lire(Petit);
  EXPECT_EQ(M.NumeroEntreprise, Table<TXiEntreprise>().ListeNumeros()[0]);
  EXPECT_NE(M.NumeroFonctionEntreprise, 0u);
  // Stops the test here when no contact record was made, since the next line reads that record by
  // its number.
  ASSERT_NE(M.NumeroCoordonnees, 0u);
  EXPECT_EQ(Table<TXiCoordonnees>().Lire(M.NumeroCoordonnees).Email, u"luc@martin.fr");
  TypeAuthentifiant A;
  // The login and password are read through their own request object rather than from the tutor's
  // record. Both were typed in lower case and both come back in upper case.
  FBase->Requetes<TRequetesAuthentifiantMaitreDeStage>()->LireAuthentifiant(Petit, A);
  EXPECT_EQ(A.Login.GetValeur(), u"LPETIT");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"SECRET");
  EXPECT_NE(R.Rapport.find(u"Un maître de stage a été ajouté"), String::npos) << StringVersUtf8(R.Rapport);
  // The tutor is this import's main entity, so the company made along the way is listed under the
  // second heading.
  EXPECT_NE(R.Rapport.find(u"Autres données créées ou modifiées\r\n\r\n- Une entreprise a été ajoutée"), String::npos);
  // Searches for both spellings, as typed and as stored, so that neither form of the credentials
  // can appear in the report.
  for (const char16_t* Secret : {u"secret", u"SECRET", u"lpetit", u"LPETIT"}) EXPECT_EQ(R.Rapport.find(Secret), String::npos);
}

// The shared view of 54 entries, each table's contact groups inserted after their entries.
TEST(VuesImportStages, GroupesDeCoordonnees) {
  const struct {
    const char* Nom;
    TListeViewImportExportChamps Vue;
    std::vector<std::pair<const char16_t*, const char16_t*>> Reperes;
  } Cas[] = {
      {"companies", TImportEntreprise::ConstruireListeViewChamps(), {{u"L-Coords", u"ADRESSE1L"}, {u"S-Coords", u"ADRESSE1S"}}},
      {"tutors", TIMportMaitreDeStage::ConstruireListeViewChamps(), {{u"M_Coords", u"ADRESSE1M"}, {u"L-Coords", u"ADRESSE1L"}}},
      {"trainees",
       TImportStagiaire::ConstruireListeViewChamps(),
       {{u"M_Coords", u"ADRESSE1M"}, {u"L-Coords", u"ADRESSE1L"}, {u"S-Coords", u"ADRESSE1S"}}},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Each contact group adds 20 entries: 54 + 2 * 20 = 94 for companies and tutors, 54 + 3 * 20 =
    // 114 for trainees.
    EXPECT_EQ(C.Vue.size(), 54 + 20 * C.Reperes.size());
    for (const auto& [Repere, Suivant] : C.Reperes) {
      size_t I = 0;
      while (I < C.Vue.size() && C.Vue[I].NomRef != Repere) ++I;
      ASSERT_LT(I + 1, C.Vue.size());
      EXPECT_EQ(C.Vue[I + 1].NomRef, Suivant);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
