// The marks sheet over a current school base with its real services: the service's settings
// only in modification, the bonuses, the marks, the tests' creation on the group's service and
// their flags, the placements, the teacher's right on every service named, and the hostile
// requests, each refused whole with nothing stored and its journal line masked.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/services/assessment/ServicesDevoirs.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "webentry/OptionsSaisieHttp.h"

namespace qv {
namespace {

// Sheets of kind 2 go through Appeler to the real services, and the tests then read the tables to
// see what was stored. SetUp gives Martin a class's service, a group's service and a group's part
// within that class, and Dupont a service of the same class. Feuille builds a sheet from a service
// and a body; LigneBonus, LigneNote and Compte tell whether rows appeared. TLiensDevoirsEssai
// stands among the services to count the placements it passes on.
constexpr TDateTime cJourNotes = 45600;  // 3 November 2024
constexpr Word cSansNote = 0xFFFE;
// A mark holds its whole part in the high byte and its hundredths in the low one: 12 is 12 * 256 =
// 3072, and 12,5 is 3072 + 50 = 3122.
constexpr Word NoteDe(Word AEntier) { return static_cast<Word>(AEntier * 256); }

// The placements the tests' links receive, recorded before the service's own work.
class TLiensDevoirsEssai : public TServiceRelationDevoirService {
 public:
  using TServiceRelationDevoirService::TServiceRelationDevoirService;
  TRef<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(const TCardinalDynArray& AServices, Cardinal ADevoir,
                                                            const TCardinalDynArray& AP1, const TCardinalDynArray& AP2,
                                                            TypeOptionOperationTableau AOption) override {
    // Only the sizes are kept, in the order services, first periods, second periods, and ahead of
    // the real work, so a call that then fails is counted too.
    FAppels.push_back({AServices.size(), AP1.size(), AP2.size()});
    return TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(AServices, ADevoir, AP1, AP2, AOption);
  }
  std::vector<std::array<size_t, 3>> FAppels;
};

// Its own Article hides the base class's and works with FIdent, which starts at 3000. The members
// for teachers, services and pupils hold row numbers; N and Eleve turn these into the idents a
// request carries.
class SaisieHttpNotes : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cJourNotes + 300, cJourNotes - 60);
    FLiens = Creer<TLiensDevoirsEssai>(Liste(), FBase);
    const Cardinal Profil = test::CreerProfilProfesseur(*FBase, u"Profil");
    FMartin = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"MARTIN", u"MARTIN", u"S", Profil));
    FDupont = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"DUPONT", u"DUPONT", u"S", Profil));
    const Cardinal Niveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"6e"; });
    FClasse = Article<TXiClasse>([&](TypeClasse& C) { C.Nom = u"6A"; C.NumeroNiveau = Niveau; });
    FGroupe = Article<TXiGroupe>([](TypeGroupe& G) { G.NomVELTRAC = u"G1"; });
    const Cardinal Matiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
    const auto Service = [&](Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur) {
      return Article<TXiService>([&](TypeService& S) {
        S.NumeroMatiere = Matiere;
        S.NumeroClasse = AClasse;
        S.NumeroGroupe = AGroupe;
        S.NumeroProfesseur = AProfesseur;
        S.IdentServicePere = FIdent + 1;
      });
    };
    // FServicePartie has both a class and a group: what a sheet sets or creates for it is expected
    // on FServiceGroupe, which has the same group and no class. FServiceDupont differs from
    // FService by its teacher.
    FService = Service(FClasse, 0, FMartin);
    FServiceGroupe = Service(0, FGroupe, FMartin);
    FServicePartie = Service(FClasse, FGroupe, FMartin);
    FServiceDupont = Service(FClasse, 0, FDupont);
    FPeriode = Article<TXiPeriodeNotation>([](TypePeriodeNotation& P) { P.Libelle = u"Trimestre 1"; });
    // FServicePartie gets no period row of its own. FRelations is read with operator[], which
    // yields 0 for a service not in it, so Reglages and LigneBonus need one of these three
    // services.
    for (Cardinal S : {FService, FServiceGroupe, FServiceDupont})
      FRelations[S] = Article<TXiRelationPeriodeNotationService>([&](TypeRelationPeriodeNotationService& R) {
        R.NumeroService = S;
        R.NumeroPeriodeNotation = FPeriode;
      });
    for (Cardinal& E : FEleves)
      E = EleveDeClasse(FIdent, FClasse, cJourNotes - 60, cJourNotes + 300,
                        [&](TypeEleve& R) { R.Nom = u"ELEVE" + IntToStr(Integer(FIdent)); });
  }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return test::ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  String N(Cardinal AService) { return IntToStr(static_cast<Int64>(Ident<TXiService>(AService))); }
  String Eleve(Integer I) { return IntToStr(static_cast<Int64>(Ident<TXiEleve>(FEleves[I]))); }
  // The sheet of that service in the period, by that teacher.
  String Feuille(Cardinal AService, const String& ACorps, Cardinal AProfesseur = 0) {
    return Appeler(Requete(2, Espace_Professeur, Ident<TXiProfesseur>(AProfesseur ? AProfesseur : FMartin),
                           u"<Periode N='" + IntToStr(static_cast<Int64>(Ident<TXiPeriodeNotation>(FPeriode))) + u"'/>" +
                               ServiceEtCorps(AService, ACorps)));
  }
  // ACorps may open with the Service element's own attributes and children: "E='2'|...|rest".
  String ServiceEtCorps(Cardinal AService, const String& ACorps) {
    // A body E='2'|X|Y gives a Service element with the attribute E='2' and the child X, followed
    // by Y; the first part may be empty, as in |X|. Without a bar the Service element is empty and
    // the whole body follows it. A body with one bar must have a second, and neither of the first
    // two parts can contain one.
    const size_t A = ACorps.find(u'|'), B = A == String::npos ? A : ACorps.find(u'|', A + 1);
    if (A == String::npos) return u"<Service N='" + N(AService) + u"'/>" + ACorps;
    return u"<Service N='" + N(AService) + u"' " + ACorps.substr(0, A) + u">" + ACorps.substr(A + 1, B - A - 1) +
           u"</Service>" + ACorps.substr(B + 1);
  }
  static String Note(const String& ANom, const String& ATexte) { return Valeur(ANom, TypeHttpNote, ATexte); }
  static String Oui(const String& ANom, bool A) { return Valeur(ANom, TypeHttpBoolean, A ? u"1" : u"0"); }
  // The nine values of a creation.
  static String Valeurs(bool ABonus, bool ANote) {
    return Valeur(u"Date", TypeHttpDateTime, u"03/11/2024") + Note(u"Coefficient", u"1") + Oui(u"Verrouille", false) +
           Oui(u"CommeUnBonus", ABonus) + Oui(u"CommeUneNote", ANote) + Valeur(u"Commentaire", TypeHttpString, u"Dictée") +
           Note(u"Bareme", u"20") + Oui(u"RamenerSur20", false) + Valeur(u"DatePublication", TypeHttpDateTime, u"03/11/2024");
  }
  TypeRelationPeriodeNotationService Reglages(Cardinal AService) {
    return Table<TXiRelationPeriodeNotationService>().Lire(FRelations[AService]);
  }
  // The pupil's bonus row in the service's period, 0 when none.
  Cardinal LigneBonus(Integer I, Cardinal AService) {
    auto& T = Table<TXiRelationEleveService>();
    TypeRelationEleveService Cle{};
    Cle.NumeroEleve = FEleves[I];
    Cle.NumeroRelationPeriodeNotationService = FRelations[AService];
    return T.ChercherEtLireDeCle(T.FIndexEleve, Cle);
  }
  Cardinal LigneNote(Cardinal ADevoir, Integer I) {
    auto& T = Table<TXiNoteDEleve>();
    TypeNoteDEleve Cle{};
    Cle.NumeroDevoir = ADevoir;
    Cle.NumeroEleve = FEleves[I];
    return T.NumeroDeCle(T.FIndexDevoir, Cle);
  }
  // What a request may change, counted.
  std::array<Cardinal, 3> Compte() {
    // Tests, marks and bonus rows, in that order. Settings are not counted, as they change a row
    // that already exists; Reglages reads them instead.
    return {Table<TXiDevoir>().NombreArticles(), Table<TXiNoteDEleve>().NombreArticles(),
            Table<TXiRelationEleveService>().NombreArticles()};
  }

  TRef<TLiensDevoirsEssai> FLiens;
  Cardinal FIdent = 3000;
  Cardinal FMartin = 0, FDupont = 0, FClasse = 0, FGroupe = 0, FService = 0, FServiceGroupe = 0, FServicePartie = 0,
           FServiceDupont = 0, FPeriode = 0;
  std::map<Cardinal, Cardinal> FRelations;
  std::array<Cardinal, 3> FEleves{};
};

TEST_F(SaisieHttpNotes, ReglagesSeulementEnModification) {
  const String Changes = Note(u"Coefficient", u"2") + Oui(u"AvecBonusMalus", true) +
                          Valeur(u"ArrondiEleve", TypeHttpArrondi, u"2");
  // These states run before the modification, while the coefficient is still the 1 it has after
  // SetUp, so a setting wrongly taken would show. The answer is ok each time: the values are
  // passed over, not refused.
  for (const char16_t* Etat : {u"E='1'", u"E='3'", u""}) {
    EXPECT_EQ(Feuille(FService, String(Etat) + u"|" + Changes + u"|"), u"ok");
    EXPECT_EQ(Reglages(FService).CoefficientService, NoteDe(1)) << StringVersUtf8(String(Etat));
    EXPECT_FALSE(Reglages(FService).AvecBonus);
  }
  EXPECT_EQ(Feuille(FService, u"E='2'|" + Changes + u"|"), u"ok");
  EXPECT_EQ(Reglages(FService).CoefficientService, NoteDe(2));
  EXPECT_TRUE(Reglages(FService).AvecBonus);
  // A group's part within a class sets its group's settings.
  EXPECT_EQ(Feuille(FServicePartie, u"E='2'|" + Oui(u"MoyenneParSousMatiere", true) + u"|"), u"ok");
  // Read on FServiceGroupe, although the sheet named FServicePartie.
  EXPECT_TRUE(Reglages(FServiceGroupe).MoyenneParSousMatiere);
}

TEST_F(SaisieHttpNotes, BonusEtNotes) {
  const auto Bonus = [&](Integer I, const String& ATexte) {
    return Feuille(FService, u"<ListeEleves><Eleve N='" + Eleve(I) + u"'>" + Note(u"BonusMalus", ATexte) +
                                 u"</Eleve></ListeEleves>");
  };
  EXPECT_EQ(Bonus(0, u"2"), u"ok");
  const Cardinal Ligne = LigneBonus(0, FService);
  ASSERT_NE(Ligne, 0u);
  EXPECT_EQ(Table<TXiRelationEleveService>().Lire(Ligne).Bonus, NoteDe(2));
  EXPECT_EQ(Bonus(0, u"2"), u"ok");
  // The same row number shows that sending a bonus again keeps its row instead of deleting and
  // remaking it.
  EXPECT_EQ(LigneBonus(0, FService), Ligne);
  EXPECT_EQ(Bonus(0, u"0"), u"ok");
  EXPECT_EQ(LigneBonus(0, FService), 0u);
  EXPECT_EQ(Bonus(1, u""), u"ok");  // no mark: nothing created
  EXPECT_EQ(Bonus(1, u"0"), u"ok");
  // Counts the whole table: neither an empty text nor 0 makes a row for a pupil who has none, and
  // the first pupil's row is gone.
  EXPECT_EQ(Table<TXiRelationEleveService>().NombreArticles(), 0u);
  EXPECT_EQ(Bonus(1, u"3"), u"ok");
  EXPECT_EQ(Bonus(1, u""), u"ok");  // the empty text removes it too
  EXPECT_EQ(LigneBonus(1, FService), 0u);

  // Marks of a test of the service.
  Cardinal Devoir = 0;
  // Made through the service, so that the marks below do not depend on the sheet's own creation of
  // tests; the new number comes back in Devoir.
  GetServiceDevoir(Liste())->Creer(FService, cJourNotes, NoteDe(1), false, false, false, u"", NoteDe(20), false, cJourNotes,
                                   1, {FService}, {FPeriode}, {0}, Devoir);
  ASSERT_NE(Devoir, 0u);
  const auto Noter = [&](Integer I, const String& ATexte) {
    return Feuille(FService, u"<ListeDevoirs><Devoir N='" + IntToStr(static_cast<Int64>(Ident<TXiDevoir>(Devoir))) +
                                 u"'><ListeEleves><Eleve N='" + Eleve(I) + u"'>" + Note(u"Note", ATexte) +
                                 u"</Eleve></ListeEleves></Devoir></ListeDevoirs>");
  };
  // Each step builds on the last: an empty mark makes no row, 12,5 makes one, 14 changes it, and
  // an empty mark then removes it.
  EXPECT_EQ(Noter(0, u""), u"ok");
  EXPECT_EQ(LigneNote(Devoir, 0), 0u);
  EXPECT_EQ(Noter(0, u"12,5"), u"ok");
  ASSERT_NE(LigneNote(Devoir, 0), 0u);
  EXPECT_EQ(Table<TXiNoteDEleve>().Lire(LigneNote(Devoir, 0)).Note, NoteDe(12) + 50);
  EXPECT_EQ(Noter(0, u"14"), u"ok");
  EXPECT_EQ(Table<TXiNoteDEleve>().Lire(LigneNote(Devoir, 0)).Note, NoteDe(14));
  EXPECT_EQ(Noter(0, u""), u"ok");
  EXPECT_EQ(LigneNote(Devoir, 0), 0u);
  EXPECT_EQ(Table<TXiNoteDEleve>().NombreArticles(), 0u);
}

// Tests made from the sheet: on the group's service for a group's part within a class, their
// flags from the two Booleans, complete only; a modification with no class places nothing.
TEST_F(SaisieHttpNotes, CreationEtPlacementDesDevoirs) {
  const String Classe = u"<ListeClasses><Classe><Service N='" + N(FServicePartie) + u"'/><PeriodePrincipale N='" +
                        IntToStr(static_cast<Int64>(Ident<TXiPeriodeNotation>(FPeriode))) + u"'/></Classe></ListeClasses>";
  // Either Boolean makes the test Facultatif; CommeUnBonus alone also makes it Bonus.
  const struct {
    bool Bonus, Note, Facultatif, EstBonus;
  } Cas[] = {{true, false, true, true}, {false, false, false, false}, {false, true, true, false}};
  for (const auto& C : Cas) {
    const Cardinal Avant = Table<TXiDevoir>().NombreArticles();
    // N='-1' names no stored test: E='1' has one made, and the mark in the same element must land
    // on it, which LigneNote checks at the end of the loop.
    EXPECT_EQ(Feuille(FServicePartie, u"<ListeDevoirs><Devoir E='1' N='-1'>" + Valeurs(C.Bonus, C.Note) + Classe +
                                          u"<ListeEleves><Eleve N='" + Eleve(0) + u"'>" + Note(u"Note", u"15") +
                                          u"</Eleve></ListeEleves></Devoir></ListeDevoirs>"),
              u"ok");
    ASSERT_EQ(Table<TXiDevoir>().NombreArticles(), Avant + 1);
    Cardinal Cree = 0;
    // Earlier turns left their tests on the same service, so the highest number is taken for the
    // one just made.
    for (Cardinal X : Table<TXiDevoir>().NumerosDevoirsDeService(FServiceGroupe)) Cree = std::max(Cree, X);
    ASSERT_NE(Cree, 0u);
    const TypeDevoir Lu = Table<TXiDevoir>().Lire(Cree);
    // The sheet and its class entry both name FServicePartie, yet the test belongs to the service
    // of its group.
    EXPECT_EQ(Lu.NumeroService, FServiceGroupe);
    EXPECT_EQ(Lu.Facultatif, C.Facultatif);
    EXPECT_EQ(Lu.Bonus, C.EstBonus);
    EXPECT_EQ(Lu.Commentaire, u"Dictée");
    EXPECT_NE(LigneNote(Cree, 0), 0u);
  }
  // Eight values of nine: nothing made.
  const Cardinal Avant = Table<TXiDevoir>().NombreArticles();
  // This creation brings its date alone, short of the nine values that Valeurs gives, and is
  // passed over with the answer ok.
  EXPECT_EQ(Feuille(FService, u"<ListeDevoirs><Devoir E='1' N='-2'>" + Valeur(u"Date", TypeHttpDateTime, u"03/11/2024") +
                                  u"</Devoir></ListeDevoirs>"),
            u"ok");
  EXPECT_EQ(Table<TXiDevoir>().NombreArticles(), Avant);
  // A modification with an empty list of classes: three empty lists.
  Cardinal Devoir = 0;
  // The test belongs to FServiceGroupe while the sheet is for FService; Martin teaches both, and
  // the change is accepted.
  for (Cardinal X : Table<TXiDevoir>().NumerosDevoirsDeService(FServiceGroupe)) Devoir = X;
  // Drops whatever the creations above recorded, so that the single call expected below belongs to
  // this request.
  FLiens->FAppels.clear();
  EXPECT_EQ(Feuille(FService, u"<ListeDevoirs><Devoir E='2' N='" + IntToStr(static_cast<Int64>(Ident<TXiDevoir>(Devoir))) +
                                  u"'>" + Valeur(u"Commentaire", TypeHttpString, u"Rédaction") +
                                  u"<ListeClasses/></Devoir></ListeDevoirs>"),
            u"ok");
  ASSERT_EQ(FLiens->FAppels.size(), 1u);
  // An empty ListeClasses still leads to one placement call, with nothing in its three lists. The
  // parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(FLiens->FAppels[0], (std::array<size_t, 3>{0, 0, 0}));
  EXPECT_EQ(Table<TXiDevoir>().Lire(Devoir).Commentaire, u"Rédaction");
}

// A teacher writes only for the services he teaches: the sheet's, a test's and a placement's.
TEST_F(SaisieHttpNotes, ServiceDUnAutreProfesseurRefuseEnEntier) {
  Cardinal DevoirDupont = 0;
  GetServiceDevoir(Liste())->Creer(FServiceDupont, cJourNotes, NoteDe(1), false, false, false, u"", NoteDe(20), false,
                                   cJourNotes, 1, {FServiceDupont}, {FPeriode}, {0}, DevoirDupont);
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String BonusEleve = u"<ListeEleves><Eleve N='" + Eleve(0) + u"'>" + Note(u"BonusMalus", u"2") + u"</Eleve></ListeEleves>";
  const String Placement = u"<ListeClasses><Classe><Service N='" + N(FServiceDupont) + u"'/></Classe></ListeClasses>";
  // The requests run while this array is filled, ahead of the checks. The two on FService, which
  // is Martin's own, open with a bonus he may write: it must not be stored either, because a later
  // element names Dupont's test or service.
  const String Cas[] = {
      Feuille(FServiceDupont, BonusEleve),
      Feuille(FServiceDupont, u"E='2'|" + Note(u"Coefficient", u"3") + u"|"),
      Feuille(FService, BonusEleve + u"<ListeDevoirs><Devoir E='3' N='" +
                            IntToStr(static_cast<Int64>(Ident<TXiDevoir>(DevoirDupont))) + u"'/></ListeDevoirs>"),
      Feuille(FService, BonusEleve + u"<ListeDevoirs><Devoir E='1' N='-1'>" + Valeurs(false, false) + Placement +
                            u"</Devoir></ListeDevoirs>"),
      // The user is no teacher: a guardian's sheet.
      Appeler(Requete(2, Espace_Eleve, Ident<TXiEleve>(FEleves[0]), u"<Service N='" + N(FService) + u"'/>" + BonusEleve)),
  };
  for (const String& R : Cas) EXPECT_EQ(R, Refus);
  // The 1 is DevoirDupont, made above and still there; no bonus row exists, not even from the
  // sheets on Martin's own service.
  EXPECT_EQ(Compte(), (std::array<Cardinal, 3>{1, 0, 0}));
  EXPECT_EQ(Reglages(FServiceDupont).CoefficientService, NoteDe(1));
  // Dupont himself may.
  EXPECT_EQ(Feuille(FServiceDupont, BonusEleve, FDupont), u"ok");
  EXPECT_NE(LigneBonus(0, FServiceDupont), 0u);
}

// Hostile requests: each the critical "Erreur xml", nothing stored, the journal's line masked.
TEST_F(SaisieHttpNotes, RequetesHostiles) {
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  const String Bon = u"<Eleve N='" + Eleve(0) + u"'>" + Note(u"BonusMalus", u"2") + u"</Eleve>";
  // A valid bonus stands ahead of the wrong pupil, so a request stored as it is read would leave a
  // row for Compte to find.
  const auto Liste_ = [&](const String& AEleves) { return u"<ListeEleves>" + Bon + AEleves + u"</ListeEleves>"; };
  String Trop;
  for (int I = 0; I < 4; ++I) Trop += u"<Devoir/>";
  // The limit is shared state, lowered so that the four Devoir elements of Trop exceed it. The
  // requests run as Cas is filled, so the default may come back only after the array, and must do
  // so before another test starts.
  OptionsSaisieHttpCourantes.NombreMaxElements = 3;
  // Wrong in turn: service, period and pupil numbers that are malformed, unknown or negative; a
  // word for a mark; a bonus typed as a string and not as TypeHttpNote; a Devoir with E='2' and no
  // N; a list over the limit.
  const String Cas[] = {
      Appeler(Requete(2, Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"<Service N='abc'/>")),
      Appeler(Requete(2, Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"<Service N='99999'/>")),
      Appeler(Requete(2, Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"<Periode N='-4'/>")),
      Feuille(FService, Liste_(u"<Eleve N='99999'>" + Note(u"BonusMalus", u"1") + u"</Eleve>")),
      Feuille(FService, Liste_(u"<Eleve N='12x'>" + Note(u"BonusMalus", u"1") + u"</Eleve>")),
      Feuille(FService, Liste_(u"<Eleve N='" + Eleve(1) + u"'>" + Note(u"BonusMalus", u"beaucoup") + u"</Eleve>")),
      Feuille(FService, Liste_(u"<Eleve N='" + Eleve(1) + u"'>" + Valeur(u"BonusMalus", TypeHttpString, u"3") + u"</Eleve>")),
      Feuille(FService, Liste_(u"") + u"<ListeDevoirs><Devoir E='2'/></ListeDevoirs>"),
      Feuille(FService, Liste_(u"") + u"<ListeDevoirs>" + Trop + u"</ListeDevoirs>"),
  };
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  for (const String& R : Cas) EXPECT_EQ(R, Critique);
  EXPECT_EQ(Compte(), (std::array<Cardinal, 3>{0, 0, 0}));
  const String J = Journal();
  EXPECT_NE(J.find(u" > [Erreur] "), String::npos);
  // The first text is the refused mark, the second the valid bonus as it stood in its element: the
  // error is logged, but neither value may appear with it.
  for (const char16_t* Texte : {u"beaucoup", u">2<"})
    EXPECT_EQ(J.find(Texte), String::npos) << StringVersUtf8(J);
}

}  // namespace
}  // namespace qv
