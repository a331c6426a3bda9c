// The follow-ups of a pupil's absences and lateness entered on the web over a current school base
// with its real services: the media made, changed and deleted, the parent settled, a child made
// with a medium of the same request, the values of a child that changed and only those, each
// item's cancellation gathered, and a follow-up of another pupil cancelling the whole request.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {
namespace {

// The follow-ups' service, which records the value changes it is asked.
class TSuivisEssai : public TServiceSuiviAbsenceRetard {
 public:
  using TServiceSuiviAbsenceRetard::TServiceSuiviAbsenceRetard;
// Each use overrides one setter: it records the setter's own name as text, then calls the base
// version by its qualified name, which avoids calling itself and still performs the change.
// FAppels therefore lists calls in the order made.
#define QV_SUIVI_ESSAI_(Operation, Type)                   \
  void Operation(Cardinal N, Type AValeur) override {      \
    FAppels.push_back(#Operation);                         \
    TServiceSuiviAbsenceRetard::Operation(N, AValeur);     \
  }
  // A setter missing from this list would still work but leave no trace in FAppels. The parameter
  // type must match the base declaration exactly, or override fails to compile.
  QV_SUIVI_ESSAI_(ModifierCommentaire, const String&)
  QV_SUIVI_ESSAI_(ModifierDate, TDateTime)
  QV_SUIVI_ESSAI_(ModifierMedia, Cardinal)
  QV_SUIVI_ESSAI_(ModifierPersonnel, Cardinal)
  QV_SUIVI_ESSAI_(ModifierInterlocuteur, const String&)
  QV_SUIVI_ESSAI_(ModifierDateReponse, TDateTime)
  QV_SUIVI_ESSAI_(ModifierMediaDeReponse, Cardinal)
  QV_SUIVI_ESSAI_(ModifierPersonnelDeReponse, Cardinal)
  QV_SUIVI_ESSAI_(ModifierInterlocuteurReponse, const String&)
#undef QV_SUIVI_ESSAI_
  std::vector<std::string> FAppels;
};

// Gives two pupils one absence each, so that a follow-up of one can be sent under the name of the
// other, and builds the XML for media and follow-ups.
class SaisieHttpSuivis : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    // Built on the same service list that the requests use, so the changes they ask for reach this
    // recording instance.
    FSuivis = Creer<TSuivisEssai>(Liste(), FBase);
    FLea = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    FTom = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"TOM"; });
    FPersonnel = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"CPE"; });
    // The letter serves as the medium of sending and the telephone as the medium of the response;
    // the last argument differs accordingly.
    FLettre = Media(u"Courrier", OCM_Pre_Lettre, true);
    FTelephone = Media(u"Téléphone", OCM_Pre_Telephone, false);
    FAbsence = Absence(FLea);
    // Nothing here creates the parent follow-up: it appears when the service creates the absence,
    // and is only looked up.
    FPere = PereDe(FAbsence);
    FPereTom = PereDe(Absence(FTom));
  }
  // Goes through the service and not straight to the table, because the service also makes the
  // parent follow-up that the tests need. Defaults are filled in first, then overwritten field by
  // field.
  Cardinal Absence(Cardinal AEleve) {
    TypeAbsenceEleve A{};
    Table<TXiAbsenceEleve>().InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    A.PlaceDebut = 10;
    A.PlaceFin = 11;
    A.DemiJourneesBulletin = -1;
    Cardinal N = 0;
    GetServiceAbsenceEleve(Liste())->Creer(A, true, N);
    return N;
  }
  // Taking the first entry is enough because SetUp calls this right after the absence is made,
  // before any child exists. Returns 0 when the absence has no follow-up.
  Cardinal PereDe(Cardinal AAbsence) {
    const TCardinalDynArray L = Table<TXiSuiviAbsenceRetard>().GetListeSuivisDElement(AAbsence, GAR_Absence);
    return L.empty() ? 0 : L.front();
  }
  // Hides the base version and puts the Eleve element ahead of the body. That element is the pupil
  // the request claims to be about, FLea when AEleve is 0; passing FTom makes the claim disagree
  // with the follow-ups listed.
  String Requete(const String& ACorps, Cardinal AEleve = 0, TypeGenreEspace AEspace = Espace_Etablissement) {
    return BaseCouranteSaisieHttp::Requete(static_cast<Integer>(HttpSaisieClientLeger_SuivisAbsenceRetard), AEspace,
                                           Ident<TXiPersonnel>(FPersonnel),
                                           u"<Eleve N='" + Id<TXiEleve>(AEleve ? AEleve : FLea) + u"'/>" + ACorps);
  }
  static String Liste(const String& ASuivis) { return u"<Liste>" + ASuivis + u"</Liste>"; }
  // A zero AN or APere leaves out the N attribute or the pere element, which is how the tests
  // express a creation and a missing parent. G is fixed at 13, so the wrong-kind case has to write
  // its element by hand.
  String Suivi(const String& AEtat, Cardinal AN, const String& AContenu, Cardinal APere = 0) {
    String R = u"<Suivi E='" + AEtat + u"' G='13'";
    if (AN) R += u" N='" + Id<TXiSuiviAbsenceRetard>(AN) + u"'";
    R += u">";
    if (APere) R += u"<pere N='" + Id<TXiSuiviAbsenceRetard>(APere) + u"'/>";
    return R + AContenu + u"</Suivi>";
  }
  // ANom chooses the role: media for the sending, mediaR for the response.
  String RefMedia(Cardinal AMedia, const String& ANom = u"media") {
    return u"<" + ANom + u" N='" + Id<TXiMedia>(AMedia) + u"'/>";
  }
  // Stores a child whose values are exactly those FilsModifie sends back: date 45560 is
  // 25/09/2024, the contact is Mère, and medium and staff member are the fixture's. Changing one
  // here makes the first request of that test a real modification.
  Cardinal Fils(const String& ACommentaire) {
    TypeSuiviAbsenceRetard S{};
    Table<TXiSuiviAbsenceRetard>().InitialiserContenu(S);
    S.GenreAbsenceRetard = GAR_Absence;
    S.NumeroElement = FAbsence;
    S.Commentaire = ACommentaire;
    S.Envoi.NumeroMedia = FLettre;
    S.Envoi.Date = 45560;
    S.Envoi.NumeroPersonnel = FPersonnel;
    S.Envoi.Interlocuteur = u"Mère";
    Cardinal N = 0;
    GetServiceSuiviAbsenceRetard(Liste())->Creer(S, N);
    return N;
  }
  // Both tables are counted, since a refused request may have created a medium before reaching the
  // faulty follow-up.
  std::array<Cardinal, 2> Compte() {
    return {Table<TXiSuiviAbsenceRetard>().NombreArticles(), Table<TXiMedia>().NombreArticles()};
  }
  // The overload taking a string hides the base method, so it is forwarded here to keep the
  // service list within reach.
  TListeProxiesServicesInvocables* Liste() { return BaseCouranteSaisieHttp::Liste(); }

  TRef<TSuivisEssai> FSuivis;
  Cardinal FLea = 0, FTom = 0, FPersonnel = 0, FLettre = 0, FTelephone = 0, FAbsence = 0, FPere = 0, FPereTom = 0;
};

// Each M and Suivi apart: the cancellations gathered in order, what succeeded kept.
TEST_F(SaisieHttpSuivis, MediasEtSuivis) {
  // With 0 the helpers would leave out the parent and its number, and the items below would no
  // longer test what they are meant to.
  ASSERT_NE(FPere, 0u);
  // Three items: a creation that succeeds, a deletion without a number and a change of the
  // letter's label, the last two each giving a cancellation.
  const String Medias = u"<medias><M E='1' N='-1' L='Fax'>" + Valeur(u"code", TypeHttpString, u"FX") +
                        u"</M><M E='3'/><M E='2' N='" + Id<TXiMedia>(FLettre) + u"' L='Lettre'/></medias>";
  // Seven items, of which the first and the last succeed. The others fail in turn for a missing
  // medium, a missing parent, deleting a parent, changing a parent without regle, and G='14'
  // instead of 13.
  const String Suivis =
      Suivi(u"1", 0, u"<media N='-1'/>" + Valeur(u"date", TypeHttpDateTime, u"20/09/2024 09:00") +
                         Valeur(u"comm", TypeHttpString, u"Relance"), FPere) +
      Suivi(u"1", 0, Valeur(u"comm", TypeHttpString, u"Sans media"), FPere) +
      Suivi(u"1", 0, RefMedia(FLettre)) +
      Suivi(u"3", FPere, {}) +
      Suivi(u"2", FPere, {}) +
      u"<Suivi E='2' G='14' N='" + Id<TXiSuiviAbsenceRetard>(FPere) + u"'>" + Valeur(u"regle", TypeHttpBoolean, u"1") +
      u"</Suivi>" + Suivi(u"2", FPere, Valeur(u"regle", TypeHttpBoolean, u"1"));
  const String NumeroPere = IntToStr(static_cast<Int64>(FPere));
  // The two cancellations from the media come before the five from the follow-ups, and the
  // successful items add no message.
  EXPECT_EQ(Messages(Requete(Medias + Liste(Suivis))),
            (std::vector<String>{Annulation(u"Erreur numero article media"), Annulation(u"Erreur modification media"),
                                 Annulation(u"Erreur modele suivi (est un pere)"), Annulation(u"Creation sans pere"),
                                 Annulation(u"Erreur suppression suivi (est un père) " + NumeroPere),
                                 Annulation(u"(PERE) reglé non renseigné"), Annulation(u"genre incorrect")}));
  // The new medium, of sending, named by the child of the same request.
  const Cardinal Fax = Table<TXiMedia>().NumeroDeLibelleEtEnvoi(u"Fax", true);
  ASSERT_NE(Fax, 0u);
  EXPECT_EQ(Table<TXiMedia>().Lire(Fax).Code, u"FX");
  EXPECT_EQ(Table<TXiMedia>().Lire(FLettre).Libelle, u"Courrier");
  // Without this flag the loop would pass silently if the child had never been created.
  bool Relance = false;
  for (Cardinal S : Table<TXiSuiviAbsenceRetard>().GetListeSuivisDElement(FAbsence, GAR_Absence)) {
    const TypeSuiviAbsenceRetard R = Table<TXiSuiviAbsenceRetard>().Lire(S);
    if (R.Commentaire != u"Relance") continue;
    Relance = true;
    // The child named its medium as N='-1', the temporary number given in the medias block; it
    // must be stored with the real one.
    EXPECT_EQ(R.Envoi.NumeroMedia, Fax);
    EXPECT_NE(R.Envoi.Date, 0.0);
  }
  EXPECT_TRUE(Relance);
  // Settling was asked of the parent follow-up, and the result shows on the absence itself. It was
  // the last item, so five failures before it did not stop it.
  EXPECT_TRUE(Table<TXiAbsenceEleve>().Lire(FAbsence).Reglee);
  EXPECT_TRUE(Table<TXiSuiviAbsenceRetard>().ArticleExiste(FPere));
}

// A child whose values are all the stored ones calls nothing; then only what changed, in order.
TEST_F(SaisieHttpSuivis, FilsModifie) {
  const Cardinal F = Fils(u"Appel");
  // Resends every stored value of the child; only the comment and the optional response part vary
  // between calls.
  const auto Modifier = [&](const String& ACommentaire, const String& AReponse) {
    return Messages(Requete(Liste(Suivi(u"2", F,
                                        RefMedia(FLettre) + Valeur(u"date", TypeHttpDateTime, u"25/09/2024") +
                                            u"<personnel N='" + Id<TXiPersonnel>(FPersonnel) + u"'/>" +
                                            Valeur(u"respEleve", TypeHttpString, u"Mère") +
                                            Valeur(u"comm", TypeHttpString, ACommentaire) + AReponse,
                                        FPere))));
  };
  EXPECT_EQ(Modifier(u"Appel", {}), std::vector<String>{u"ok"});
  EXPECT_TRUE(FSuivis->FAppels.empty());
  EXPECT_EQ(Modifier(u"Rappel", RefMedia(FTelephone, u"mediaR")), std::vector<String>{u"ok"});
  // The list is not cleared between the two requests, so these two names are all the calls of
  // both. Date, sending medium, staff member and contact were sent again but are absent because
  // they had not changed.
  EXPECT_EQ(FSuivis->FAppels, (std::vector<std::string>{"ModifierCommentaire", "ModifierMediaDeReponse"}));
  // The recording service forwards its calls, so the change must also have reached the table.
  EXPECT_EQ(Table<TXiSuiviAbsenceRetard>().Lire(F).Reponse.NumeroMedia, FTelephone);
}

// Another pupil's follow-up, a user who is not a staff member, or a request naming what is not
// there: the whole request refused, the medium it made first gone too.
TEST_F(SaisieHttpSuivis, SecuriteEtRequetesHostiles) {
  // Taken before the array below is built, because building it sends the requests.
  const std::array<Cardinal, 2> Avant = Compte();
  // Leads every case, so each refusal has a medium creation ahead of it that must leave nothing
  // behind.
  const String Fax = u"<medias><M E='1' N='-1' L='Fax'/></medias>";
  const String Securite = u"ResultatSaisieHttp [Erreur] Erreur securite, le suivi n'appartient pas a l'eleve annoncé";
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  // The expected text comes first and the received one second. Three cases mismatch pupil and
  // follow-up: Tom's parent changed, Tom's parent given a child, and Léa's parent sent under Tom.
  // The fifth calls the base Requete to leave out the Eleve element; the last two use a number
  // that is not one and a medium that does not exist.
  const struct {
    String Reponse, Texte;
  } Cas[] = {
      {Securite, Appeler(Requete(Fax + Liste(Suivi(u"2", FPereTom, Valeur(u"regle", TypeHttpBoolean, u"1")))))},
      {Securite, Appeler(Requete(Fax + Liste(Suivi(u"1", 0, RefMedia(FLettre), FPereTom))))},
      {Securite, Appeler(Requete(Fax + Liste(Suivi(u"2", FPere, Valeur(u"regle", TypeHttpBoolean, u"1"))), FTom))},
      {u"ResultatSaisieHttp [Erreur] Droits insuffisants", Appeler(Requete(Fax, 0, Espace_Commun))},
      {Critique, Appeler(BaseCouranteSaisieHttp::Requete(static_cast<Integer>(HttpSaisieClientLeger_SuivisAbsenceRetard),
                                                         Espace_Etablissement, Ident<TXiPersonnel>(FPersonnel), Fax))},
      {Critique, Appeler(Requete(Fax + Liste(u"<Suivi E='2' G='13' N='douze'/>")))},
      {Critique, Appeler(Requete(Fax + Liste(Suivi(u"1", 0, u"<media N='987654'/>", FPere))))},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Texte, C.Reponse);
  EXPECT_EQ(Compte(), Avant);
  // One refused request asked to settle this very absence while naming Tom, so it must remain
  // unsettled.
  EXPECT_FALSE(Table<TXiAbsenceEleve>().Lire(FAbsence).Reglee);
}

}  // namespace
}  // namespace qv
