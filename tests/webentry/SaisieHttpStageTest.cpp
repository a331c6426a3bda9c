// End-of-internship appraisals and follow-up events entered on the web over a current school base
// with its real services: a teacher's and a tutor's own appraisal, an unlinked teacher ignored,
// events made, changed (an absent place cleared) and deleted; another teacher's link, an
// internship the user does not follow and an event of another internship refused, nothing
// written.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {
namespace test {
namespace {

// The day before the 05/11/2024 that the posted events carry, which reads back as 45601, so a
// changed date can be told from the seeded one.
constexpr TDateTime cJourStage = 45600;

// Seeds one pupil with two internships and builds the request XML around them. Everything linked
// hangs on FStage; FAutreStage has an event but neither teacher nor tutor, which makes it the
// target for refusals.
class SaisieHttpStage : public BaseCouranteSaisieHttp {
 protected:
  // The order matters: each record stores the number of an earlier one, so pupil, internships and
  // people must exist before the links and events that name them.
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FEleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    FStage = Article<TXiStage>([&](TypeStage& S) { S.NumeroEleve = FEleve; });
    // Same pupil as FStage, so a refusal on this internship comes from the missing link to it and
    // not from a different pupil.
    FAutreStage = Article<TXiStage>([&](TypeStage& S) { S.NumeroEleve = FEleve; });
    for (Cardinal& P : FProfesseurs)
      P = Article<TXiProfesseur>([&](TypeProfesseur& X) { X.Nom = u"P" + IntToStr(Integer(FIdentEssai)); });
    // Stops at two on purpose: FProfesseurs[2] exists but gets no link, and both tests rely on
    // that.
    for (Integer I = 0; I < 2; ++I)
      FLiensProfesseurs[I] = Article<TXiRelationStageProfesseur>([&](TypeRelationStageProfesseur& R) {
        R.NumeroStage = FStage;
        R.NumeroProfesseur = FProfesseurs[I];
      });
    FTuteur = Article<TXiMaitreDeStage>([](TypeMaitreDeStage& M) { M.Nom = u"PETIT"; });
    FLienTuteur = Article<TXiRelationStageMaitreDeStage>([&](TypeRelationStageMaitreDeStage& R) {
      R.NumeroStage = FStage;
      R.NumeroMaitreDeStage = FTuteur;
    });
    FVisite = Article<TXiObjetDossier>([](TypeObjetDossier& O) { O.Libelle = u"Visite"; });
    FAppel = Article<TXiObjetDossier>([](TypeObjetDossier& O) { O.Libelle = u"Appel"; });
    FAtelier = Article<TXiLieuDossier>([](TypeLieuDossier& L) { L.Nom = u"Atelier"; });
    // Stores a record directly in the table, unlike the member of the same name, which it hides
    // here and which only builds XML. Its object, date and comment all differ from those the XML
    // sends, so an unchanged field would show.
    const auto Suivi = [&](Cardinal AStage) {
      return Article<TXiSuiviStage>([&](TypeSuiviStage& S) {
        S.NumeroStage = AStage;
        S.NumeroObjetDossier = FVisite;
        S.NumeroLieuDossier = FAtelier;
        S.Date = cJourStage;
        S.Commentaire = u"Prévue";
      });
    };
    FSuivi = Suivi(FStage);
    FSuiviAutre = Suivi(FAutreStage);
  }
  // Zero stands for FStage, so only the case aimed at another internship has to name one.
  String Stage(const String& ACorps, Cardinal AStage = 0) {
    return u"<Stage N='" + Id<TXiStage>(AStage ? AStage : FStage) + u"'>" + ACorps + u"</Stage>";
  }
  // The user is the teacher at index I, independently of the teacher named inside the body; the
  // refusal cases depend on the two being able to differ.
  String ParProfesseur(Integer I, const String& ACorps) {
    return Appeler(Requete(15, Espace_Professeur, Ident<TXiProfesseur>(FProfesseurs[I]), ACorps));
  }
  // The tutor's request also carries a Membre element naming the pupil, which the teacher's
  // requests do without.
  String ParTuteur(const String& ACorps) {
    return Appeler(Requete(15, Espace_Entreprise, Ident<TXiMaitreDeStage>(FTuteur), ACorps,
                           u"<Membre G='4' N='" + Id<TXiEleve>(FEleve) + u"'/>"));
  }
  // AGenre has to agree with the table AIdent comes from: the tests pair 3 with a teacher, 32 with
  // a tutor and 4 with a pupil.
  static String Appreciation(Integer AGenre, const String& AIdent, const String& ATexte) {
    return u"<AppreciationUser G='" + IntToStr(AGenre) + u"' N='" + AIdent + u"'>" +
           Valeur(u"Appreciation", TypeHttpString, ATexte) + u"</AppreciationUser>";
  }
  // AAttributs holds N and E: N='-1' E='1' creates, E='2' changes and E='3' deletes the event
  // numbered N. Without AAvecLieu the Lieu element is left out altogether, which is how a change
  // clears the stored place.
  String Suivi(const String& AAttributs, bool AAvecLieu) {
    return u"<SuiviStage " + AAttributs + u"><Evenement N='" + Id<TXiObjetDossier>(FAppel) + u"'/>" +
           (AAvecLieu ? u"<Lieu N='" + Id<TXiLieuDossier>(FAtelier) + u"'/>" : String()) +
           Valeur(u"Date", TypeHttpDateTime, u"05/11/2024") + Valeur(u"Commentaire", TypeHttpString, u"Fait") +
           u"</SuiviStage>";
  }
  // Reads the link record back from the table, so the tests check what was stored and not what the
  // answer claims.
  String AppreciationProfesseur(Integer I) { return Table<TXiRelationStageProfesseur>().Lire(FLiensProfesseurs[I]).Appreciation; }

  Cardinal FEleve = 0, FStage = 0, FAutreStage = 0, FTuteur = 0, FLienTuteur = 0, FVisite = 0, FAppel = 0, FAtelier = 0,
           FSuivi = 0, FSuiviAutre = 0;
  std::array<Cardinal, 3> FProfesseurs{};  // the third follows no internship
  std::array<Cardinal, 2> FLiensProfesseurs{};
};

TEST_F(SaisieHttpStage, AppreciationsEtSuivis) {
  // The teacher's own appraisal; an unlinked teacher and another kind ignored.
  EXPECT_EQ(ParProfesseur(0, Stage(Appreciation(3, Id<TXiProfesseur>(FProfesseurs[0]), u"Bien") +
                                   Appreciation(3, Id<TXiProfesseur>(FProfesseurs[2]), u"Ignorée") +
                                   Appreciation(4, Id<TXiEleve>(FEleve), u"Ignorée"))),
            u"ok");
  EXPECT_EQ(AppreciationProfesseur(0), u"Bien");
  // This teacher is linked to the internship too, but the request did not name them, so their
  // appraisal must stay empty.
  EXPECT_EQ(AppreciationProfesseur(1), u"");
  // The tutor's own appraisal.
  EXPECT_EQ(ParTuteur(Stage(Appreciation(32, Id<TXiMaitreDeStage>(FTuteur), u"Sérieux"))), u"ok");
  EXPECT_EQ(Table<TXiRelationStageMaitreDeStage>().Lire(FLienTuteur).Appreciation, u"Sérieux");

  // An event made, one changed without its place, then deleted.
  auto& Suivis = Table<TXiSuiviStage>();
  const Cardinal Avant = Suivis.NombreArticles();
  EXPECT_EQ(ParProfesseur(0, Stage(Suivi(u"N='-1' E='1'", true) + Suivi(u"N='" + Id<TXiSuiviStage>(FSuivi) + u"' E='2'", false))),
            u"ok");
  // Fatal on failure, because the search below takes for granted that exactly one record was
  // added.
  ASSERT_EQ(Suivis.NombreArticles(), Avant + 1);
  Cardinal Cree = 0;
  // The answer gives no number for the new event, so it is found by elimination: whatever is
  // neither of the two seeded events.
  for (Cardinal N : Suivis.ListeNumeros())
    if (N != FSuivi && N != FSuiviAutre) Cree = N;
  const TypeSuiviStage Nouveau = Suivis.Lire(Cree);
  EXPECT_EQ(Nouveau.NumeroStage, FStage);
  EXPECT_EQ(Nouveau.NumeroObjetDossier, FAppel);
  EXPECT_EQ(Nouveau.NumeroLieuDossier, FAtelier);
  EXPECT_EQ(Nouveau.Commentaire, u"Fait");
  EXPECT_EQ(Nouveau.Date, 45601);
  const TypeSuiviStage Change = Suivis.Lire(FSuivi);
  EXPECT_EQ(Change.NumeroObjetDossier, FAppel);
  // The seeded event had FAtelier as its place; the request sent no Lieu, and the stored number
  // drops to 0.
  EXPECT_EQ(Change.NumeroLieuDossier, 0u);
  EXPECT_EQ(Change.Commentaire, u"Fait");
  EXPECT_EQ(Change.Date, 45601);
  // The tutor deletes an event that the teacher created, since both are linked to FStage. The
  // second item has no E attribute and does not keep the answer from being ok.
  EXPECT_EQ(ParTuteur(Stage(u"<SuiviStage N='" + Id<TXiSuiviStage>(Cree) + u"' E='3'/><SuiviStage N='1'/>")), u"ok");
  EXPECT_FALSE(Suivis.ArticleExiste(Cree));
}

// Another teacher's link, an internship the user does not follow, an event of another
// internship, a staff member: refused, nothing of the request written.
TEST_F(SaisieHttpStage, DroitsInsuffisantsRienNEstEcrit) {
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const Cardinal Secretaire = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"GRIS"; });
  // An appraisal this teacher may write, placed ahead of a forbidden item in three of the cases.
  // If items were stored as they were met, its text would remain after the refusal.
  const String Propre = Appreciation(3, Id<TXiProfesseur>(FProfesseurs[0]), u"Écrite");
  // Each pair sends its request while the array is initialised, from top to bottom, and keeps the
  // answer beside the expected text. The last case differs in kind: N='x' is not a number, so
  // reading the XML raises an error before any question of rights.
  const std::pair<String, String> Cas[] = {
      {ParProfesseur(0, Stage(Propre + Appreciation(3, Id<TXiProfesseur>(FProfesseurs[1]), u"Usurpée"))), Refus},
      {ParProfesseur(0, Stage(Propre + Appreciation(32, Id<TXiMaitreDeStage>(FTuteur), u"Usurpée"))), Refus},
      {ParProfesseur(2, Stage(Appreciation(3, Id<TXiProfesseur>(FProfesseurs[2]), u"Usurpée"))), Refus},
      {ParProfesseur(0, Stage(Suivi(u"N='-1' E='1'", true), FAutreStage)), Refus},
      {ParProfesseur(0, Stage(Propre + Suivi(u"N='" + Id<TXiSuiviStage>(FSuiviAutre) + u"' E='3'", true))), Refus},
      {Appeler(Requete(15, Espace_Etablissement, Ident<TXiPersonnel>(Secretaire), Stage(Suivi(u"N='-1' E='1'", true)))),
       Refus},
      {ParProfesseur(0, Stage(u"<SuiviStage N='x' E='2'/>")), u"leve: Erreur deserialisation Xml Erreur xml"},
  };
  const Cardinal Suivis = Table<TXiSuiviStage>().NombreArticles();
  for (const auto& [Reponse, Attendue] : Cas) EXPECT_EQ(Reponse, Attendue);
  // Would read Écrite if the valid item sent ahead of a refused one had been kept.
  EXPECT_EQ(AppreciationProfesseur(0), u"");
  EXPECT_EQ(AppreciationProfesseur(1), u"");
  EXPECT_EQ(Table<TXiRelationStageMaitreDeStage>().Lire(FLienTuteur).Appreciation, u"");
  EXPECT_EQ(Table<TXiSuiviStage>().NombreArticles(), Suivis);
  // The deletion named this event inside FStage while it belongs to FAutreStage, so it must still
  // be there.
  EXPECT_TRUE(Table<TXiSuiviStage>().ArticleExiste(FSuiviAutre));
}

}  // namespace
}  // namespace test
}  // namespace qv
