// The appraisals entered on the web over a current school base with its real services: the
// report cards' appraisals and distinctions, the ECTS credits under a service's ceiling, the
// general appraisals, the diploma sheets' year appraisals and the comment bank; each refused to
// a teacher outside the service, the class's team or the family, and the hostile requests of
// every kind, with nothing written.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "webentry/OptionsSaisieHttp.h"

namespace qv {
namespace {

// Sends web entry requests as a chosen user and checks both the answer and the rows left in the
// tables. The fixture builds one class with its teachers, services, periods, pupils and
// distinctions, and small helpers assemble the XML bodies and look the results up again. Fixture
// fields hold table numbers while the bodies carry idents, so the helpers convert between the two
// on the way out. An "ok" does not prove that anything was written, since an entry over a ceiling
// or in a closed period is also answered "ok"; the tests therefore read the tables after the
// answer.
constexpr TDateTime cRentreeAppreciations = 45537;  // 2 September 2024

// GoogleTest builds a new fixture and runs SetUp for each test, so the tests can compare row
// counts with absolute values such as 0 or 1 instead of differences.
class SaisieHttpAppreciations : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    // Must come first: the lines below already write into FBase.
    BaseCouranteSaisieHttp::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentreeAppreciations + 300,
                                                                       cRentreeAppreciations);
    const Cardinal Profil = test::CreerProfilProfesseur(*FBase, u"Profil");
    // The creation helper gives back an ident, while TypeService and the lookups want the table
    // number, hence the conversion.
    const auto Prof = [&](const char16_t* ANom) {
      return Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, ANom, ANom, u"S", Profil));
    };
    FMartin = Prof(u"MARTIN");
    FDupont = Prof(u"DUPONT");
    FDurand = Prof(u"DURAND");
    FClasse = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3A"; });
    const Cardinal Meta = Article<TXiMetaMatiere>([](TypeMetaMatiere& M) { M.Libelle = u"Lettres"; });
    FMetaMatiere = Meta;
    Article<TXiNiveau>([](TypeNiveau& N) {
      N.Libelle = u"3e";
      N.OrigineCreation = OCN_Pre_3EME;
    });
    // Gives each service its own subject but the same Meta, so that the three services belong to
    // one discipline. The year appraisals rely on this: their requests name the discipline and no
    // service.
    const auto Service = [&](Cardinal AProfesseur, const char16_t* AMatiere) {
      const Cardinal Matiere = Article<TXiMatiere>([&](TypeMatiere& M) {
        M.Libelle = M.Code = AMatiere;
        M.NumeroMetaMatiere = Meta;
      });
      return Article<TXiService>([&](TypeService& S) {
        S.NumeroMatiere = Matiere;
        S.NumeroClasse = FClasse;
        S.NumeroProfesseur = AProfesseur;
      });
    };
    // Keep this service first of the three: AppreciationsAnnuelles sends only the discipline and
    // expects the appraisal on FService. Martin holds this one and the next, Dupont the third, and
    // Durand none, which makes Durand the outsider in the refusal cases.
    FService = Service(FMartin, u"FRANCAIS");
    FServicePlafond = Service(FMartin, u"LATIN");
    FServiceDupont = Service(FDupont, u"GREC");
    FPeriode = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 1"; });
    FPeriodeClose = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 2"; });
    // Only the second period gets a class relation, with its appraisals closed. FPeriode has no
    // such row and counts as open.
    Article<TXiRelationPeriodeNotationClasse>([&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = FClasse;
      R.NumeroPeriodeNotation = FPeriodeClose;
      R.AppCloturee = true;
    });
    // Three services by two periods give six relation rows. Credits are stored against these rows
    // and not against the service itself, so their numbers are kept for Credits to use.
    for (Cardinal S : {FService, FServicePlafond, FServiceDupont})
      for (Cardinal P : {FPeriode, FPeriodeClose})
        FRelations[{S, P}] = Article<TXiRelationPeriodeNotationService>([&](TypeRelationPeriodeNotationService& R) {
          R.NumeroService = S;
          R.NumeroPeriodeNotation = P;
          // The ceiling is in thousandths of a credit: 2000 lets 1.75 (1750) through and stops 2.5
          // (2500). Zero means no ceiling, not a ceiling of nothing, as CreditsECTS shows by
          // storing 2500 on FService.
          R.NombreECTS = S == FServicePlafond ? 2000 : 0;
        });
    // Both pupils are in the class from the first to the last day of the year. Having two lets a
    // test write for one and check that the other is still without rows.
    for (Cardinal& E : FEleves)
      E = EleveDeClasse(FIdent, FClasse, cRentreeAppreciations, cRentreeAppreciations + 300,
                        [&](TypeEleve& R) { R.Nom = u"ELEVE" + IntToStr(Integer(FIdent)); });
    for (Cardinal& M : FMentions)
      M = Article<TXiMention>([&](TypeMention& X) { X.Libelle = u"Mention" + IntToStr(Integer(FIdent)); });
  }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return test::ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  // The message of the answer ("ok" for none) or "leve: " and what the service raised.
  String Saisir(Integer AGenre, const String& ACorps, Cardinal AProfesseur = 0) {
    // A zero teacher stands for Martin, who holds FService, so a test names a teacher only when it
    // wants another one.
    return Appeler(Requete(AGenre, Espace_Professeur, Ident<TXiProfesseur>(AProfesseur ? AProfesseur : FMartin), ACorps));
  }
  // An Appreciation element; N the appraisal's ident (the distinction's for rank 8) or none.
  static String Appreciation(Integer AEtat, Integer ARang, const String& ATexte, const String& AIdent = {}) {
    // The text goes into the attribute as it stands, without escaping, so callers must avoid
    // apostrophes, ampersands and opening angle brackets. E is 1 to create, 2 to change and 3 to
    // delete: Appreciation(2, 1, u"x", u"99999") gives <Appreciation E='2' G='1' N='99999'
    // L='x'/>.
    return u"<Appreciation E='" + IntToStr(AEtat) + u"' G='" + IntToStr(ARang) + u"'" +
           (AIdent.empty() ? String() : u" N='" + AIdent + u"'") + u" L='" + ATexte + u"'/>";
  }
  // The Appreciations kind: one pupil of the class for the service in the period.
  String ParService(const String& AContenu, Cardinal AService = 0, Cardinal APeriode = 0, Integer AEleve = 0,
                    Cardinal AProfesseur = 0) {
    // Zero for the service or the period selects FService or FPeriode, and AEleve is an index into
    // FEleves, not a pupil number. AContenu comes last inside the Eleve element, after the service
    // and class; BanqueDeCommentaires depends on that position to close the element early.
    return Saisir(4,
                  Ref<TXiPeriodeNotation>(u"Periode", APeriode ? APeriode : FPeriode) + u"<Eleve N='" +
                      Id<TXiEleve>(FEleves[AEleve]) + u"'>" + Ref<TXiService>(u"Service", AService ? AService : FService) +
                      Ref<TXiClasse>(u"Classe", FClasse) + AContenu + u"</Eleve>",
                  AProfesseur);
  }
  Cardinal LigneAppreciation(Integer AEleve, Cardinal AService, Cardinal ARang, Cardinal APeriode = 0) {
    // A negative index looks up pupil 0, where the general appraisal of a whole class is kept.
    // Service 0 is passed on unchanged and finds the appraisals tied to no service. The result is
    // 0 when there is no row.
    return Table<TXiAppreciation>().GetNumeroAppreciation(AEleve < 0 ? 0 : FEleves[AEleve], FClasse, AService,
                                                          APeriode ? APeriode : FPeriode, ARang);
  }
  // The pupil's credits for the service in the period, -1 without a row.
  Int64 Credits(Cardinal AService, Integer AEleve = 0) {
    // The lookup goes through the service and period relation recorded by SetUp, for FPeriode
    // only. Returning -1 for a missing row keeps deleted credits apart from a row holding 0.
    const Cardinal L = Table<TXiECTSEleve>().GetNumeroECTSEleve(FEleves[AEleve], FRelations[{AService, FPeriode}]);
    return L == 0 ? -1 : Int64(Table<TXiECTSEleve>().Lire(L).NbECTS);
  }
  // The text uses a decimal comma, as in "2,5".
  static String ECTS(const String& ATexte) { return Valeur(u"ECTS", TypeHttpDouble, ATexte); }
  // The pupil's distinction for the period, 0 without a row.
  Cardinal Mention(Integer AEleve = 0) {
    // Only the pupil and the period are filled in, being the two parts of the key that the index
    // searches. A row without a distinction would also give 0, so the tests count the rows as well
    // when they check a creation or a deletion.
    auto& T = Table<TXiRelationPeriodeNotationEleve>();
    TypeRelationPeriodeNotationEleve Cle{};
    Cle.NumeroEleve = FEleves[AEleve];
    Cle.NumeroPeriodeNotation = FPeriode;
    const Cardinal L = T.NumeroDeCle(T.FIndexElevePeriode, Cle);
    return L == 0 ? 0 : T.Lire(L).NumeroMention;
  }
  // What these entries may change, counted.
  std::array<Cardinal, 6> Compte() {
    // The order matters only for reading a failure, but both sides of a comparison must keep it.
    // Counts do not reveal a row changed in place, which is why AppreciationsRefusees also reads
    // the text and the credits again.
    return {Table<TXiAppreciation>().NombreArticles(), Table<TXiECTSEleve>().NombreArticles(),
            Table<TXiRelationPeriodeNotationEleve>().NombreArticles(), Table<TXiAppreciationAnnuelle>().NombreArticles(),
            Table<TXiFamilleGenerique>().NombreArticles(), Table<TXiAppreciationGenerique>().NombreArticles()};
  }

  // Handed to each Article and EleveDeClasse call, and read inside the lambdas to build the names
  // of pupils and distinctions.
  Cardinal FIdent = 7000;
  Cardinal FMartin = 0, FDupont = 0, FDurand = 0, FClasse = 0, FMetaMatiere = 0, FService = 0, FServicePlafond = 0,
           FServiceDupont = 0, FPeriode = 0, FPeriodeClose = 0;
  // Keyed by service then period. Reading with [] a pair that SetUp did not create would quietly
  // add it with relation number 0.
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> FRelations;
  std::array<Cardinal, 2> FEleves{}, FMentions{};
};

// A refusal for lack of rights comes back as the message of a normal answer, whereas a malformed
// request raises, which Saisir shows by the "leve: " prefix. The two constants keep these outcomes
// apart.
const String cRefus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
const String cCritiqueXml = u"leve: Erreur deserialisation Xml Erreur xml";

// Made, changed, deleted by an empty text or by E = 3; the service's general appraisal likewise.
TEST_F(SaisieHttpAppreciations, AppreciationsDuService) {
  // Two ranks in one request must give two rows, since the rank is part of what identifies an
  // appraisal.
  EXPECT_EQ(ParService(Appreciation(1, 1, u"Bon trimestre") + Appreciation(1, 2, u"Oral")), u"ok");
  const Cardinal A1 = LigneAppreciation(0, FService, 1), A2 = LigneAppreciation(0, FService, 2);
  ASSERT_NE(A1, 0u);
  ASSERT_NE(A2, 0u);
  EXPECT_EQ(Table<TXiAppreciation>().Lire(A1).Intitule, u"Bon trimestre");
  EXPECT_EQ(ParService(Appreciation(2, 1, u"Très bon", Id<TXiAppreciation>(A1))), u"ok");
  EXPECT_EQ(Table<TXiAppreciation>().Lire(A1).Intitule, u"Très bon");
  // Covers both ways to delete in one request: a change to an empty text, and E = 3, where the
  // text "x" sent along is ignored.
  EXPECT_EQ(ParService(Appreciation(2, 1, u"", Id<TXiAppreciation>(A1)) + Appreciation(3, 2, u"x", Id<TXiAppreciation>(A2))),
            u"ok");
  EXPECT_EQ(Table<TXiAppreciation>().NombreArticles(), 0u);

  const auto Generale = [&](const String& ATexte) {
    // The body has no Eleve element, no state and no ident, so the service must find the row from
    // the class, service and period. It is stored under pupil 0 at rank 9.
    return Saisir(4, Ref<TXiPeriodeNotation>(u"Periode", FPeriode) + Valeur(u"AppreciationGenerale", TypeHttpString, ATexte) +
                         Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiService>(u"Service", FService));
  };
  EXPECT_EQ(Generale(u"Classe sérieuse"), u"ok");
  ASSERT_NE(LigneAppreciation(-1, FService, 9), 0u);
  EXPECT_EQ(Generale(u"Classe agitée"), u"ok");
  EXPECT_EQ(Table<TXiAppreciation>().Lire(LigneAppreciation(-1, FService, 9)).Intitule, u"Classe agitée");
  EXPECT_EQ(Generale(u""), u"ok");
  // Three calls were made and only the last one deletes. Zero rows here also shows that the second
  // text replaced the first instead of adding a row.
  EXPECT_EQ(Table<TXiAppreciation>().NombreArticles(), 0u);
}

// 2.5 credits are 2500 thousandths; above a ceiling of 2 refused, without ceiling kept; an
// element without ECTS deletes them.
TEST_F(SaisieHttpAppreciations, CreditsECTS) {
  EXPECT_EQ(ParService(ECTS(u"2,5")), u"ok");
  EXPECT_EQ(Credits(FService), 2500);
  // Thousandths rounded half to even.
  EXPECT_EQ(ParService(ECTS(u"2,0625")), u"ok");
  // 2.0625 credits are 2062.5 thousandths, halfway, and go down to the even 2062; 2.1875 are
  // 2187.5 and go up to the even 2188. Both are needed: rounding halves up would give 2063 for the
  // first, and truncating 2187 for the second.
  EXPECT_EQ(Credits(FService), 2062);
  EXPECT_EQ(ParService(ECTS(u"2,1875")), u"ok");
  EXPECT_EQ(Credits(FService), 2188);
  // The entry over the ceiling is dropped silently: the answer is still "ok" and only the missing
  // row, read as -1, shows it.
  EXPECT_EQ(ParService(ECTS(u"2,5"), FServicePlafond), u"ok");
  EXPECT_EQ(Credits(FServicePlafond), -1);
  EXPECT_EQ(ParService(ECTS(u"1,75"), FServicePlafond), u"ok");
  EXPECT_EQ(Credits(FServicePlafond), 1750);
  // An empty content still names the pupil and FService, and that alone deletes the credits. The
  // row of the other service must survive, which the 1750 below confirms.
  EXPECT_EQ(ParService(u""), u"ok");
  EXPECT_EQ(Credits(FService), -1);
  EXPECT_EQ(Credits(FServicePlafond), 1750);
  // The report card's credits of each service.
  const String Bulletin = Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiPeriodeNotation>(u"Periode", FPeriode) +
                          Ref<TXiEleve>(u"Eleve", FEleves[1]);
  // In this kind the credits sit inside a Service element below the class, period and pupil. The
  // second pupil is used so that the rows left by the first part of the test cannot interfere.
  EXPECT_EQ(Saisir(23, Bulletin + u"<Service N='" + Id<TXiService>(FService) + u"'>" + ECTS(u"3") + u"</Service>"), u"ok");
  EXPECT_EQ(Credits(FService, 1), 3000);
  EXPECT_EQ(Saisir(23, Bulletin + u"<Service N='" + Id<TXiService>(FService) + u"'/>"), u"ok");
  EXPECT_EQ(Credits(FService, 1), -1);
}

// The distinction: made once (a second creation ignored), changed, deleted.
TEST_F(SaisieHttpAppreciations, Mention) {
  EXPECT_EQ(ParService(Appreciation(1, 8, u"", Id<TXiMention>(FMentions[0]))), u"ok");
  EXPECT_EQ(Mention(), FMentions[0]);
  // E = 1 on a pupil who already has a distinction answers "ok" but keeps the first one and adds
  // no row; replacing it takes E = 2, as below.
  EXPECT_EQ(ParService(Appreciation(1, 8, u"", Id<TXiMention>(FMentions[1]))), u"ok");
  EXPECT_EQ(Mention(), FMentions[0]);
  EXPECT_EQ(Table<TXiRelationPeriodeNotationEleve>().NombreArticles(), 1u);
  EXPECT_EQ(ParService(Appreciation(2, 8, u"", Id<TXiMention>(FMentions[1]))), u"ok");
  EXPECT_EQ(Mention(), FMentions[1]);
  EXPECT_EQ(ParService(Appreciation(3, 8, u"")), u"ok");
  EXPECT_EQ(Table<TXiRelationPeriodeNotationEleve>().NombreArticles(), 0u);
}

// A closed (class, period) skips its pupil, the transcript and the report card; the class's
// general appraisals land on service 0.
TEST_F(SaisieHttpAppreciations, PeriodeCloseEtGenerales) {
  // Closure is not an error: the pupil is skipped and the answer stays "ok". The credits sent
  // beside the appraisal are dropped too.
  EXPECT_EQ(ParService(Appreciation(1, 1, u"Fermé") + ECTS(u"1"), 0, FPeriodeClose), u"ok");
  // One body serves both kinds that follow. It holds an appraisal inside a Service element and one
  // outside it, so both paths are tried against the closed period.
  const String Releve = Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiPeriodeNotation>(u"Periode", FPeriodeClose) +
                        Ref<TXiEleve>(u"Eleve", FEleves[0]) + u"<Service N='" + Id<TXiService>(FService) + u"'>" +
                        Appreciation(1, 1, u"Fermé") + u"</Service>" + Appreciation(1, 1, u"Fermé");
  EXPECT_EQ(Saisir(3, Releve), u"ok");
  EXPECT_EQ(Saisir(23, Releve), u"ok");
  EXPECT_EQ(Compte(), (std::array<Cardinal, 6>{0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(Saisir(3, Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiPeriodeNotation>(u"Periode", FPeriode) +
                          Ref<TXiEleve>(u"Eleve", FEleves[0]) + u"<Service N='" + Id<TXiService>(FService) + u"'>" +
                          Appreciation(1, 1, u"Relevé") + u"</Service>" + Appreciation(1, 1, u"Sans service")),
            u"ok");
  // The same appraisal rank gives two rows here: the element inside Service is stored on that
  // service, and the one directly under the request on service 0.
  EXPECT_NE(LigneAppreciation(0, FService, 1), 0u);
  EXPECT_NE(LigneAppreciation(0, 0, 1), 0u);
  EXPECT_EQ(Saisir(5, Ref<TXiPeriodeNotation>(u"Periode", FPeriode) + Ref<TXiClasse>(u"Classe", FClasse) + u"<Eleve N='" +
                          Id<TXiEleve>(FEleves[1]) + u"'>" + Appreciation(1, 2, u"Générale") + u"</Eleve>"),
            u"ok");
  EXPECT_EQ(Table<TXiAppreciation>().Lire(LigneAppreciation(1, 0, 2)).Intitule, u"Générale");
}

// Year appraisals of a discipline: on the pupil's first service of it; an empty text deletes.
TEST_F(SaisieHttpAppreciations, AppreciationsAnnuelles) {
  const auto Brevet = [&](const String& AAppreciation) {
    return Saisir(20, Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiMetaMatiere>(u"MetaMatiere", FMetaMatiere) +
                          u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'>" + AAppreciation + u"</Eleve>");
  };
  EXPECT_EQ(Brevet(Appreciation(1, 0, u"Travail régulier")), u"ok");
  ASSERT_EQ(Table<TXiAppreciationAnnuelle>().NombreArticles(), 1u);
  const Cardinal A = Table<TXiAppreciationAnnuelle>().GetListeAppreciationsAnnuellesDEleve(FEleves[0]).at(0);
  const TypeAppreciationAnnuelle Lu = Table<TXiAppreciationAnnuelle>().Lire(A);
  EXPECT_EQ(Lu.NumeroEleve, FEleves[0]);
  EXPECT_EQ(Lu.NumeroMetaMatiere, FMetaMatiere);
  // The request named no service; this one was derived from the pupil and the discipline.
  EXPECT_EQ(Lu.NumeroService, FService);
  EXPECT_EQ(Lu.Libelle, u"Travail régulier");
  // The Discipline element is left open on purpose; each use adds its content and the closing tag.
  const String Fiche = Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiEleve>(u"Eleve", FEleves[0]) + u"<Discipline N='" +
                       Id<TXiMetaMatiere>(FMetaMatiere) + u"'>";
  EXPECT_EQ(Saisir(24, Fiche + Appreciation(2, 0, u"Assidu", Id<TXiAppreciationAnnuelle>(A)) + u"</Discipline>"), u"ok");
  EXPECT_EQ(Table<TXiAppreciationAnnuelle>().Lire(A).Libelle, u"Assidu");
  EXPECT_EQ(Saisir(24, Fiche + Appreciation(2, 0, u"", Id<TXiAppreciationAnnuelle>(A)) + u"</Discipline>"), u"ok");
  EXPECT_EQ(Table<TXiAppreciationAnnuelle>().NombreArticles(), 0u);
}

// The comment bank: a family made in the request receives the appraisals listed under it; one
// of them deleted.
TEST_F(SaisieHttpAppreciations, BanqueDeCommentaires) {
  // The content closes the Eleve element opened by ParService, places the comment bank beside it,
  // then opens a second Eleve so that the closing tag added by ParService still matches. The
  // appraisals name no family: they belong to the Categorie around them, whose own row is created
  // by the same request.
  EXPECT_EQ(ParService(u"</Eleve><TypeAppreciation G='1'><Categorie E='1' N='-1' L='Progrès'>" +
                       Appreciation(1, 0, u"En progrès") + Appreciation(1, 0, u"Peut mieux faire") +
                       u"</Categorie></TypeAppreciation><Eleve N='" + Id<TXiEleve>(FEleves[1]) + u"'>"),
            u"ok");
  ASSERT_EQ(Table<TXiFamilleGenerique>().NombreArticles(), 1u);
  const Cardinal F = Table<TXiFamilleGenerique>().GetListeFamillesDeProfesseur(FMartin).at(0);
  EXPECT_EQ(Table<TXiFamilleGenerique>().Lire(F).Genre, Progression);
  const TCardinalDynArray L = Table<TXiAppreciationGenerique>().GetListeAppreciationsDeFamille(F);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(Table<TXiAppreciationGenerique>().Lire(L[0]).NumeroProfesseur, FMartin);
  // The family is named by its real ident this time, and only the appraisal listed with E = 3
  // goes, leaving one of the two.
  EXPECT_EQ(Saisir(5, Ref<TXiPeriodeNotation>(u"Periode", FPeriode) + Ref<TXiClasse>(u"Classe", FClasse) +
                          u"<TypeAppreciation G='1'><Categorie E='2' N='" + Id<TXiFamilleGenerique>(F) + u"' L='Progrès'>" +
                          Appreciation(3, 0, u"", Id<TXiAppreciationGenerique>(L[0])) + u"</Categorie></TypeAppreciation>"),
            u"ok");
  EXPECT_EQ(Table<TXiAppreciationGenerique>().NombreArticles(), 1u);
}

// A teacher outside the service, the class's team or the family: refused whole, nothing written.
TEST_F(SaisieHttpAppreciations, AppreciationsRefusees) {
  Cardinal DeMartin = 0;
  // Martin's own rows are written first so that the refused requests have something to damage.
  // ASSERT is used because the lookups below need these rows to exist.
  ASSERT_EQ(ParService(Appreciation(1, 1, u"Martin") + ECTS(u"1")), u"ok");
  DeMartin = LigneAppreciation(0, FService, 1);
  ASSERT_EQ(Saisir(4, Ref<TXiPeriodeNotation>(u"Periode", FPeriode) +
                          u"<TypeAppreciation G='0'><Categorie E='1' N='-1' L='Famille'>" + Appreciation(1, 0, u"Texte") +
                          u"</Categorie></TypeAppreciation>"),
            u"ok");
  const Cardinal Famille = Table<TXiFamilleGenerique>().GetListeFamillesDeProfesseur(FMartin).at(0);
  const Cardinal Generique = Table<TXiAppreciationGenerique>().GetListeAppreciationsDeFamille(Famille).at(0);
  const auto Avant = Compte();
  const String Generales = Ref<TXiPeriodeNotation>(u"Periode", FPeriode) + Ref<TXiClasse>(u"Classe", FClasse) +
                           u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'>" + Appreciation(1, 3, u"G") + u"</Eleve>";
  // The requests run while the array is being filled, in the order written, so all have been sent
  // before the first check. The second case is the subtle one: Dupont names his own service but
  // the ident of Martin's appraisal, so checking the service alone would not be enough to refuse
  // it.
  const String Cas[] = {
      ParService(Appreciation(1, 1, u"Dupont"), FService, 0, 1, FDupont),
      ParService(Appreciation(2, 1, u"Dupont", Id<TXiAppreciation>(DeMartin)), FServiceDupont, 0, 0, FDupont),
      ParService(Appreciation(1, 8, u"", Id<TXiMention>(FMentions[0])), FService, 0, 1, FDurand),
      Saisir(5, Generales, FDurand),
      Saisir(23, Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiPeriodeNotation>(u"Periode", FPeriode) +
                     Ref<TXiEleve>(u"Eleve", FEleves[0]) + u"<Service N='" + Id<TXiService>(FService) + u"'>" + ECTS(u"9") +
                     u"</Service>",
             FDupont),
      Saisir(20, Ref<TXiMetaMatiere>(u"MetaMatiere", FMetaMatiere) + u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'>" +
                     Appreciation(1, 0, u"Brevet") + u"</Eleve>",
             FDurand),
      Saisir(22, Ref<TXiClasse>(u"Classe", FClasse) + Ref<TXiEleve>(u"Eleve", FEleves[0]) + u"<Periode>" +
                     Ref<TXiService>(u"Service", FService) + Appreciation(1, 0, u"Scolaire") + u"</Periode>",
             FDupont),
      Saisir(5, Ref<TXiPeriodeNotation>(u"Periode", FPeriode) + u"<TypeAppreciation><Categorie E='3' N='" +
                    Id<TXiFamilleGenerique>(Famille) + u"'/></TypeAppreciation>",
             FDupont),
      Saisir(5, Ref<TXiPeriodeNotation>(u"Periode", FPeriode) + u"<TypeAppreciation><Categorie N='" +
                    Id<TXiFamilleGenerique>(Famille) + u"'>" + Appreciation(1, 0, u"Intrus") + u"</Categorie></TypeAppreciation>",
             FDupont),
      Appeler(Requete(4, Espace_Eleve, Ident<TXiEleve>(FEleves[0]), Ref<TXiPeriodeNotation>(u"Periode", FPeriode))),
  };
  for (const String& R : Cas) EXPECT_EQ(R, cRefus);
  EXPECT_EQ(Compte(), Avant);
  // An appraisal overwritten in place would leave the counts equal, so its text is read again;
  // likewise the credits must still be 1000 and not the 9000 Dupont sent.
  EXPECT_EQ(Table<TXiAppreciation>().Lire(DeMartin).Intitule, u"Martin");
  EXPECT_EQ(Credits(FService), 1000);
  EXPECT_EQ(Mention(1), 0u);
  EXPECT_TRUE(Table<TXiAppreciationGenerique>().ArticleExiste(Generique));
  // Martin, of the class's team, may write the general appraisal.
  EXPECT_EQ(Saisir(5, Generales), u"ok");
}

// Hostile requests of each kind: the critical "Erreur xml", nothing stored, the journal masked.
TEST_F(SaisieHttpAppreciations, AppreciationsHostiles) {
  const String Periode = Ref<TXiPeriodeNotation>(u"Periode", FPeriode);
  const String Classe = Ref<TXiClasse>(u"Classe", FClasse);
  const String Eleve = Ref<TXiEleve>(u"Eleve", FEleves[0]);
  // A valid appraisal placed ahead of the faulty part in many bodies: finding no row afterwards
  // shows that a request is dropped whole. Its text is also the marker searched for in the
  // journal.
  const String Bonne = Appreciation(1, 1, u"Confidentiel");
  const String Service = u"<Service N='" + Id<TXiService>(FService) + u"'>" + Bonne + u"</Service>";
  String Trop;
  // Four services, one more than the limit of 3 set before the loop.
  for (int I = 0; I < 4; ++I) Trop += Service;
  const struct {
    Integer Genre;
    std::vector<String> Corps;
  } Cas[] = {
      {4,
       {Periode + u"<Eleve N='99999'>" + Bonne + u"</Eleve>",
        Periode + u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'><Service N='" + Id<TXiService>(FService) + u"'/>" + Classe +
            Appreciation(1, -1, u"Rang négatif") + u"</Eleve>",
        Periode + u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'><Service N='" + Id<TXiService>(FService) + u"'/>" + Classe +
            Bonne + ECTS(u"beaucoup") + u"</Eleve>",
        Periode + u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'><Service N='" + Id<TXiService>(FService) + u"'/>" + Classe +
            Bonne + ECTS(u"-1") + u"</Eleve>",
        Periode + u"<Eleve N='" + Id<TXiEleve>(FEleves[0]) + u"'><Service N='" + Id<TXiService>(FService) + u"'/>" + Classe +
            Bonne + Appreciation(2, 1, u"x", u"99999") + u"</Eleve>"}},
      {5, {Periode + Classe + u"<Eleve N='12x'>" + Bonne + u"</Eleve>", u"<Periode N='-3'/>" + Classe}},
      {3, {Classe + Periode + Service, Classe + Periode + Eleve + Trop}},
      {23, {Classe + Eleve + Service, Classe + Periode + Eleve + u"<Service N='" + Id<TXiService>(FService) + u"'>" +
                                          ECTS(u"1,5e300") + u"</Service>"}},
      {20, {u"<MetaMatiere N='x'/>", Ref<TXiMetaMatiere>(u"MetaMatiere", FMetaMatiere) + u"<Eleve N='99999'/>"}},
      {24, {Eleve + u"<Discipline N='" + Id<TXiMetaMatiere>(FMetaMatiere) + u"'>" + Bonne + u"</Discipline>",
            Classe + Eleve + u"<Discipline N='99999'/>"}},
      {22, {Classe + u"<Periode>" + Bonne + u"</Periode>",
            Classe + Eleve + u"<Periode><Service N='99999'/>" + Bonne + u"</Periode>"}},
      {5, {Periode + u"<TypeAppreciation G='99'><Categorie E='1' N='-1' L='Confidentiel'/></TypeAppreciation>",
           Periode + u"<TypeAppreciation G='1'><Categorie E='2' N='99999' L='Confidentiel'/></TypeAppreciation>",
           Periode + u"<TypeAppreciation G='1'><Categorie E='1' N='-1' L='F'>" + Appreciation(3, 0, u"", u"abc") +
               u"</Categorie></TypeAppreciation>"}},
  };
  // These options are global, so they are put back right after the loop. The checks in between use
  // EXPECT and not ASSERT, because a failed ASSERT would leave the test with the small limit still
  // in force for the tests that follow.
  OptionsSaisieHttpCourantes.NombreMaxElements = 3;
  for (const auto& C : Cas)
    for (const String& Corps : C.Corps) EXPECT_EQ(Saisir(C.Genre, Corps), cCritiqueXml) << C.Genre << " " << StringVersUtf8(Corps);
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  EXPECT_EQ(Compte(), (std::array<Cardinal, 6>{0, 0, 0, 0, 0, 0}));
  const String J = Journal();
  // The error must be in the journal first; otherwise an empty journal would satisfy the search
  // for the marker below.
  EXPECT_NE(J.find(u" > [Erreur] "), String::npos);
  EXPECT_EQ(J.find(u"Confidentiel"), String::npos) << StringVersUtf8(J);
}

}  // namespace
}  // namespace qv
