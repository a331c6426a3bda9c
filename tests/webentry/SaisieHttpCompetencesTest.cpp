// The competences and evaluations entered on the web over a current school base with its real
// services: the pillars' levels, items and sub-items of the pupils (an item acquired before the
// year kept, a pupil who left left out), the evaluations of teachers and staff with their items
// and results, the diploma record's modern language; each refused to whoever has no right on
// it, and the hostile requests, with nothing written.
#include "tests/webentry/AideSaisieHttp.h"

#include "core/base/DateHeure.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "webentry/OptionsSaisieHttp.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace {

constexpr TDateTime cRentreeCompetences = 45537;  // 2 September 2024
constexpr TDateTime cJourCompetences = cRentreeCompetences + 60;  // 1 November 2024, the clock's day

// Each test builds an XML body with the small helpers, sends it through the real service with
// Reponses or Langue, and then reads the tables to see what was written. SetUp lays out one
// school: class 3A with a present pupil and one who left, class 3B for the refusals, two services
// taught by Martin, and one pillar with two items and a sub-item. Rows made with Article or
// EvaluationDe go straight into the tables and pass no right check, so a test can prepare states
// that a request would be refused for.
class SaisieHttpCompetences : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    // The last day of the year is passed before the first: here 29 June 2025, then 2 September
    // 2024. The first day is the limit that decides whether an acquired level is frozen, so the
    // rows dated before it in ItemsEtSousItems depend on this call.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentreeCompetences + 300, cRentreeCompetences);
    // The clock stands at noon of the day, 45597.5, not at midnight. A date filled in from the
    // clock must therefore lose its half day to equal cJourCompetences, which
    // EvaluationsDuProfesseur checks on a result sent without a date.
    FHorlogeAvant = DefinirHorloge([] { return cJourCompetences + 0.5; });
    // Martin and Dupont may enter evaluations, Durand may not.
    const auto Profil_ = [&](const char16_t* ALibelle, bool AEvaluations) {
      const Cardinal N = test::CreerProfilProfesseur(*FBase, ALibelle);
      auto& Profils = Table<TXiAutorisationProfesseur>();
      // The profile is read into a copy, one right is changed and the whole record is written
      // back, so the other rights given by CreerProfilProfesseur stay as they were.
      TypeAutorisationProfesseur Droits = Profils.Lire(N);
      Droits.AutInternet.AutCompetence.SaisirEvaluations = AEvaluations;
      Profils.ModifierArticleSansControle(N, Droits);
      return N;
    };
    const Cardinal Profil = Profil_(u"Profil", true);
    const auto Prof = [&](const char16_t* ANom, Cardinal AProfil) {
      return Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, ANom, ANom, u"S", AProfil));
    };
    FMartin = Prof(u"MARTIN", Profil);
    FDupont = Prof(u"DUPONT", Profil);
    // Durand has a profile of his own. Changing the right in the profile shared by Martin and
    // Dupont would take it from both of them.
    FDurand = Prof(u"DURAND", Profil_(u"Sans", false));
    FClasse = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3A"; });
    // EvaluationsDuPersonnel finds 3B again as the ident of 3A plus one. Nothing may take a number
    // from FIdent between these two creations, or that test would name something else.
    const Cardinal Autre = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3B"; });
    FEleve = EleveDeClasse(FIdent, FClasse, cRentreeCompetences, cRentreeCompetences + 300,
                           [](TypeEleve& E) { E.Nom = u"LEA"; });
    TypeAutorisationPersonnel DroitsPersonnel{};
    DroitsPersonnel.Libelle = u"Evaluations";
    // The right is set for the MCP_Net mode alone. A staff member without this profile gets the
    // critical error tested in EvaluationsRefusees, even before his classes matter.
    DroitsPersonnel.Autorisations[MCP_Net].AutCompetence.SaisirEvaluations = true;
    const Cardinal ProfilPersonnel = Table<TXiAutorisationPersonnel>().CreerArticleSansControle(DroitsPersonnel);
    const auto Personnel = [&](Cardinal AClasse) {
      const Cardinal P = Article<TXiPersonnel>([&](TypePersonnel& X) {
        X.Nom = u"CPE" + IntToStr(Integer(AClasse));
        X.NumeroAutorisation = ProfilPersonnel;
      });
      // A staff member's right on a pupil comes from this link to the class. FPersonnel and
      // FPersonnelAutre hold the same profile and differ only by the class linked, so a different
      // answer for the two can only come from the link.
      Article<TXiRelationPersonnelRessource>([&](TypeRelationPersonnelRessource& R) {
        R.NumeroPersonnel = P;
        R.GenreRessource = TypeGenreRessource::Classe;
        R.NumeroRessource = AClasse;
      });
      return P;
    };
    FPersonnel = Personnel(FClasse);
    FPersonnelAutre = Personnel(Autre);
    FGroupeAutre = Article<TXiGroupe>([](TypeGroupe& G) { G.NomVELTRAC = u"G3B"; });
    // The group is made of class 3B alone, so it is outside the reach of FPersonnel, who is linked
    // to 3A only.
    Article<TXiRelationGroupeComposante>([&](TypeRelationGroupeComposante& R) {
      R.NumeroGroupe = FGroupeAutre;
      R.GenreComposante = TypeGenreRessource::Classe;
      R.NumeroComposante = Autre;
    });
    // A pupil of the class who left last month.
    FParti = EleveDeClasse(FIdent, FClasse, cRentreeCompetences, cRentreeCompetences + 300, [](TypeEleve& E) {
      E.Nom = u"PARTI";
      E.DateSortieEtablissement = cJourCompetences - 30;
    });
    // The subject is created in the lambda's capture, so it exists before the service row that
    // refers to it. Its label takes the current value of FIdent, which gives the two services
    // distinct subjects. Both are taught by Martin in 3A.
    for (Cardinal& S : FServices)
      S = Article<TXiService>([&, Matiere = Article<TXiMatiere>([&](TypeMatiere& M) {
                                    M.Libelle = M.Code = u"LV" + IntToStr(Integer(FIdent));
                                  })](TypeService& X) {
        X.NumeroMatiere = Matiere;
        X.NumeroClasse = FClasse;
        X.NumeroProfesseur = FMartin;
      });
    FPalier = Article<TXiPalier>([](TypePalier& P) { P.Code = P.Libelle = u"P3"; });
    FPilier = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = u"LVE-A2"; });
    // The two links share pupil, pillar and level P3 and differ only by their service. A request
    // must pick the link from the service it names, and a test can see a wrong choice by reading
    // the other one.
    for (size_t I = 0; I < 2; ++I)
      FLiens[I] = Article<TXiRelationElevePilierDeCompetence>([&](TypeRelationElevePilierDeCompetence& R) {
        R.NumeroEleve = FEleve;
        R.NumeroPilierDeCompetence = FPilier;
        R.NumeroPalier = FPalier;
        R.NumeroService = FServices[I];
      });
    FLienParti = Article<TXiRelationElevePilierDeCompetence>([&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroEleve = FParti;
      R.NumeroPilierDeCompetence = FPilier;
      R.NumeroPalier = FPalier;
      R.NumeroService = FServices[0];
    });
    const Cardinal Element = Article<TXiElementPilierDeCompetence>([&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = FPilier;
      E.NumeroPalier = FPalier;
      E.Libelle = u"Comprendre";
    });
    for (Integer I = 0; I < 2; ++I)
      FItems[I] = Article<TXiCompetence>([&](TypeCompetence& C) {
        C.NumeroElementPilierDeCompetence = Element;
        C.Ordre = I + 1;
        C.Libelle = C.IdCompetence = u"Item" + IntToStr(I);
      });
    // The sub-item belongs to the first item only; the second item has none.
    FSousItem = Article<TXiSousItem>([&](TypeSousItem& S) {
      S.NumeroCompetence = FItems[0];
      S.Libelle = S.IdSousItem = u"Sous-item";
    });
    // Inside SetUp this lambda hides the member function of the same name, which builds XML
    // instead of creating a row.
    const auto Niveau = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, Integer AOrdre) {
      return Article<TXiNiveauDAcquisition>([&](TypeNiveauDAcquisition& N) {
        N.OrigineCreation = AOrigine;
        N.Ordre = AOrdre;
        N.Libelle = u"Niveau" + IntToStr(AOrdre);
      });
    };
    // The origin, and not the label or the order, is what distinguishes these two rows in meaning:
    // a row at the OCNDA_Acquis level from before the year is frozen, one at the other level can
    // still change.
    FAcquis = Niveau(OCNDA_Acquis, 1);
    FEnCours = Niveau(OCNDA_EnCoursAcquisition, 2);
  }
  void TearDown() override {
    // DefinirHorloge handed back the clock it replaced in SetUp. Putting it back here keeps the
    // fixed day from reaching the tests that run afterwards.
    DefinirHorloge(FHorlogeAvant);
    BaseCouranteSaisieHttp::TearDown();
  }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    // Every row made through here draws on the one counter FIdent, whatever its table. T is given
    // by the caller and F is deduced, so a call names only the table.
    return test::ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  String Langue(Cardinal AService, TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& AEleve = {}) {
    // AEleve goes into the request as raw text in place of the pupil's ident, which lets a test
    // send something that is no number, such as "12x". Left empty, it stands for FEleve.
    return Appeler(Requete(17, AEspace, AUtilisateur,
                           u"<Service N='" + Id<TXiService>(AService) + u"'/><Eleve N='" +
                               (AEleve.empty() ? Id<TXiEleve>(FEleve) : AEleve) + u"'/>"));
  }
  String Professeur(Cardinal AService, Cardinal AProfesseur) {
    return Langue(AService, Espace_Professeur, Ident<TXiProfesseur>(AProfesseur));
  }
  // The pupil's pillar link on his diploma record at "P3", -1 without a record.
  Int64 LienDeLaFiche() {
    const Cardinal F = Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevetPalierP3(FEleve);
    // A record may exist with its link cleared, which reads as 0. The missing record therefore
    // needs a value that no Cardinal can take, hence the signed result.
    return F == 0 ? Int64(-1) : Int64(Table<TXiInfosBrevetEleve>().Lire(F).NumeroRelationElevePilier);
  }

  // The answer: "ok" for none, the messages of an operation's items, or "leve: " and the
  // message of what the service raised.
  std::vector<String> Reponses(Integer AGenre, TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& ACorps) {
    try {
      TRef<IResultat> R = FService->TraiterSaisiesNet(Requete(AGenre, AEspace, AUtilisateur, ACorps), nullptr);
      // The service returns no result object when everything went through. A result without items
      // speaks for the whole request, as a refusal for lack of rights does, and its own message is
      // returned; otherwise there is one message for each item, in the order of the result. Only
      // EResultatSaisieHttp is caught, so another exception fails the test.
      if (!R) return {u"ok"};
      if (R->NbResultats() == 0) return {R->GetMessage()};
      std::vector<String> Messages;
      for (const TRef<IResultat>& E : R->GetResultats()) Messages.push_back(E->GetMessage());
      return Messages;
    } catch (const EResultatSaisieHttp& E) {
      return {u"leve: " + E.Message()};
    }
  }
  // A competences entry of the pillar at "P3" for the service, by that user.
  std::vector<String> Competences(const String& AEleves, Cardinal AService, TypeGenreEspace AEspace = Espace_Professeur,
                                  Cardinal AUtilisateur = 0) {
    // A user of 0 stands for Martin, whatever the space. A call for another space must therefore
    // give its own user, or a teacher's ident would be sent as a staff member's or a pupil's.
    return Reponses(16, AEspace, AUtilisateur ? AUtilisateur : Ident<TXiProfesseur>(FMartin),
                    Ref<TXiPilierDeCompetence>(u"Pilier", FPilier) + Ref<TXiService>(u"Service", AService) +
                        Ref<TXiPalier>(u"Palier", FPalier) + AEleves);
  }
  std::vector<String> Evaluations(const String& ACorps, TypeGenreEspace AEspace = Espace_Professeur, Cardinal AUtilisateur = 0) {
    return Reponses(21, AEspace, AUtilisateur ? AUtilisateur : Ident<TXiProfesseur>(FMartin), ACorps);
  }
  // Level 0 writes no element at all instead of an element numbered 0. The requests for clearing a
  // level or deleting a row are thus requests where the level is absent.
  String Niveau(Cardinal N) { return N ? Ref<TXiNiveauDAcquisition>(u"NiveauDAcquisition", N) : String(); }
  // The request wants day/month/year with two digits for day and month. For cJourCompetences,
  // DecodeDate gives 2024, 11 and 1, and the text becomes "01/11/2024".
  static String Jour(TDateTime ADate) {
    Word A = 0, M = 0, J = 0;
    DecodeDate(ADate, A, M, J);
    const auto Deux = [](Word V) { return (V < 10 ? u"0" : u"") + IntToStr(Integer(V)); };
    return Valeur(u"Date", TypeHttpDateTime, Deux(J) + u"/" + Deux(M) + u"/" + IntToStr(Integer(A)));
  }
  // A Competence element of that kind, number and level.
  template <class T>
  String Competence(Integer AGenre, Cardinal N, Cardinal ANiveau, const String& AReste = {}) {
    // T only chooses the table the ident is read from, while AGenre is what the service sees. The
    // two must agree: 25 with TXiCompetence, 28 with TXiSousItem, 29 with TXiEvaluation.
    return u"<Competence G='" + IntToStr(AGenre) + u"' N='" + Id<T>(N) + u"'>" + Niveau(ANiveau) + AReste + u"</Competence>";
  }
  String Eleve(Cardinal AEleve, const String& AContenu) { return u"<Eleve N='" + Id<TXiEleve>(AEleve) + u"'>" + AContenu + u"</Eleve>"; }
  // The pupil's row of the item, sub-item or evaluation item on his pillar link; 0 when none.
  Cardinal LigneItem(Cardinal AItem, Cardinal AEleve = 0, Cardinal ALien = 0) {
    // A row is found by pupil, item and pillar link together. With the defaults it is searched on
    // the first service's link, so a test on another pupil or service must pass the link too, or
    // it would find 0 for the wrong reason.
    return Table<TXiRelationEleveCompetence>().GetNumeroRelation(AEleve ? AEleve : FEleve, AItem, ALien ? ALien : FLiens[0]);
  }
  Cardinal LigneSousItem() { return Table<TXiRelationEleveSousItem>().GetNumeroRelation(FEleve, FSousItem, FLiens[0]); }
  // A teacher's evaluation of the service evaluating the first item.
  Cardinal EvaluationDe(Cardinal AProfesseur, Cardinal AService) {
    // The evaluation is written with one item linked to it, so a test that calls this once starts
    // from the counts {0, 0, 0, 1, 1}. The label and the GUID take their value from FIdent to
    // differ from one evaluation to the next.
    const Cardinal E = Article<TXiEvaluation>([&](TypeEvaluation& X) {
      X.GenreIndividu = tGI_Professeur;
      X.NumeroIndividu = AProfesseur;
      X.NumeroService = AService;
      X.Libelle = u"Eval" + IntToStr(Integer(FIdent));
      X.IdentifiantGUID.D1 = FIdent;
    });
    Article<TXiRelationEvaluationSousItem>([&](TypeRelationEvaluationSousItem& R) {
      R.GenreEvaluation = tGE_Evaluation;
      R.NumeroEvaluation = E;
      R.NumeroCompetence = FItems[0];
    });
    return E;
  }
  Cardinal LienEvaluation(Cardinal AEvaluation, Cardinal AItem) {
    return Table<TXiRelationEvaluationSousItem>().GetNumeroRelationCompetence(tGE_Evaluation, AEvaluation, AItem);
  }
  Cardinal Resultat(Cardinal AEvaluation, Cardinal AItem, Cardinal AEleve = 0) {
    // A result hangs from the link between the evaluation and the item, not from the evaluation
    // itself. The link is looked up first, then the pupil's row on it.
    return Table<TXiRelationEvaluationEleve>().GetNumeroRelationEleve(LienEvaluation(AEvaluation, AItem),
                                                                        AEleve ? AEleve : FEleve);
  }
  // What the competences' and evaluations' entries may change, counted.
  std::array<Cardinal, 5> Compte() {
    // The order is that of the literals in the tests: item rows, sub-item rows, evaluation
    // results, evaluations, evaluation items. The pillar links are not counted, because a request
    // changes them in place; the tests read their level separately.
    return {Table<TXiRelationEleveCompetence>().NombreArticles(), Table<TXiRelationEleveSousItem>().NombreArticles(),
            Table<TXiRelationEvaluationEleve>().NombreArticles(), Table<TXiEvaluation>().NombreArticles(),
            Table<TXiRelationEvaluationSousItem>().NombreArticles()};
  }

  THorloge FHorlogeAvant;
  Cardinal FIdent = 5000;
  Cardinal FMartin = 0, FDupont = 0, FDurand = 0, FClasse = 0, FEleve = 0, FParti = 0, FPersonnel = 0,
           FPersonnelAutre = 0, FGroupeAutre = 0, FPalier = 0, FPilier = 0, FLienParti = 0, FSousItem = 0, FAcquis = 0,
           FEnCours = 0;
  // FServices and FLiens go together by index: FLiens[I] is the present pupil's pillar link for
  // FServices[I]. FItems has its own index, and FItems[0] is the item with the sub-item.
  std::array<Cardinal, 2> FServices{}, FLiens{}, FItems{};
};

// This refusal is returned as a result, whereas the critical XML error below is thrown, which is
// why only the latter starts with the "leve: " that Reponses adds.
const String cRefus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
const String cCritiqueXml = u"leve: Erreur deserialisation Xml Erreur xml";

// The record made with the service's link, then given another service's.
TEST_F(SaisieHttpCompetences, LangueDuBrevet) {
  // No record exists yet, so this first request has to create it and take the level from the
  // pillar link. The second one, from the staff member of the pupil's class, must find that same
  // record: the link changes and the count stays at 1.
  EXPECT_EQ(Professeur(FServices[0], FMartin), u"ok");
  EXPECT_EQ(LienDeLaFiche(), FLiens[0]);
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().Lire(Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevetPalierP3(FEleve)).NumeroPalier,
            FPalier);
  EXPECT_EQ(Langue(FServices[1], Espace_Etablissement, Ident<TXiPersonnel>(FPersonnel)), u"ok");
  EXPECT_EQ(LienDeLaFiche(), FLiens[1]);
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().NombreArticles(), 1u);
}

// Another teacher, a staff member of another class, a pupil, or a request naming what is not
// there: refused, the record unchanged.
TEST_F(SaisieHttpCompetences, LangueRefusee) {
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  // The requests run while the array is being filled, in the order written, and the answers are
  // compared afterwards. The last two name a pupil badly, once by a text that is no number and
  // once by an ident nobody has; both end in the critical error and not in the refusal.
  const std::pair<String, String> Cas[] = {
      {Professeur(FServices[0], FDupont), Refus},
      {Langue(FServices[0], Espace_Etablissement, Ident<TXiPersonnel>(FPersonnelAutre)), Refus},
      {Langue(FServices[0], Espace_Eleve, Ident<TXiEleve>(FEleve)), Refus},
      {Langue(FServices[0], Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"12x"), Critique},
      {Langue(FServices[0], Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"99999"), Critique},
  };
  for (const auto& [Reponse, Attendue] : Cas) EXPECT_EQ(Reponse, Attendue);
  // -1 means that none of the five requests created a record, not merely that the link is empty.
  EXPECT_EQ(LienDeLaFiche(), -1);
}


// The pillar's level, observation and date; the diploma record's language from the pillar entry.
TEST_F(SaisieHttpCompetences, PilierDeLEleve) {
  // The record is created beforehand and without a pillar link, so the link read further on can
  // only come from the LanguePourBrevet value of the pillar entry.
  const Cardinal Fiche = Article<TXiInfosBrevetEleve>([&](TypeInfosBrevetEleve& F) {
    F.NumeroEleve = FEleve;
    F.NumeroPalier = FPalier;
  });
  const String Pilier = Niveau(FEnCours) + Valeur(u"Observation", TypeHttpString, u"Bien") + Jour(cJourCompetences - 2);
  EXPECT_EQ(Competences(Eleve(FEleve, Pilier + Valeur(u"LanguePourBrevet", TypeHttpBoolean, u"1")), FServices[0]),
            std::vector<String>{u"ok"});
  const TypeRelationElevePilierDeCompetence L = Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[0]);
  EXPECT_EQ(L.NumeroNiveauDAcquisition, FEnCours);
  EXPECT_EQ(L.Observation, u"Bien");
  EXPECT_EQ(L.Date, cJourCompetences - 2);
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().Lire(Fiche).NumeroRelationElevePilier, FLiens[0]);
  // The same entry with the value at 0 must take the link off the record again, while the record
  // itself stays.
  EXPECT_EQ(Competences(Eleve(FEleve, Pilier + Valeur(u"LanguePourBrevet", TypeHttpBoolean, u"0")), FServices[0]),
            std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().Lire(Fiche).NumeroRelationElevePilier, 0u);
  // The other service's link is untouched; without a level the level is cleared.
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[1]).NumeroNiveauDAcquisition, 0u);
  // The pupil is named with nothing inside. An absent level counts as a level to clear, not as one
  // to leave alone, so a caller that wants to keep it has to send it again.
  EXPECT_EQ(Competences(Eleve(FEleve, u""), FServices[0]), std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[0]).NumeroNiveauDAcquisition, 0u);
}

// Items and sub-items: made at a level, changed, deleted at 0; a level 0 without row makes
// nothing; a level acquired before the year began is kept whatever is sent.
TEST_F(SaisieHttpCompetences, ItemsEtSousItems) {
  const auto Item = [&](Cardinal ANiveau, TDateTime ADate = cJourCompetences) {
    return Competences(Eleve(FEleve, Competence<TXiCompetence>(25, FItems[0], ANiveau, Jour(ADate))), FServices[0]);
  };
  const auto SousItem = [&](Cardinal ANiveau) {
    return Competences(Eleve(FEleve, Competence<TXiSousItem>(28, FSousItem, ANiveau, Jour(cJourCompetences))),
                       FServices[0]);
  };
  EXPECT_EQ(Item(0), std::vector<String>{u"ok"});
  EXPECT_EQ(SousItem(0), std::vector<String>{u"ok"});
  // The answer is "ok" although nothing was written: deleting what does not exist is no error, and
  // it must not leave an empty row behind.
  EXPECT_EQ(Compte(), (std::array<Cardinal, 5>{0, 0, 0, 0, 0}));

  Item(FEnCours, cJourCompetences - 5);
  ASSERT_NE(LigneItem(FItems[0]), 0u);
  TypeRelationEleveCompetence R = Table<TXiRelationEleveCompetence>().Lire(LigneItem(FItems[0]));
  EXPECT_EQ(R.NumeroNiveauDAcquisition, FEnCours);
  EXPECT_EQ(R.DateEvaluation, cJourCompetences - 5);
  // The author is not in the request; it is taken from the user who sent it, here Martin by
  // default.
  EXPECT_EQ(R.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(R.NumeroIndividu, FMartin);
  Item(FAcquis);
  R = Table<TXiRelationEleveCompetence>().Lire(LigneItem(FItems[0]));
  EXPECT_EQ(R.NumeroNiveauDAcquisition, FAcquis);
  EXPECT_EQ(R.DateEvaluation, cJourCompetences);
  Item(0);
  EXPECT_EQ(LigneItem(FItems[0]), 0u);

  SousItem(FEnCours);
  ASSERT_NE(LigneSousItem(), 0u);
  SousItem(FAcquis);
  EXPECT_EQ(Table<TXiRelationEleveSousItem>().Lire(LigneSousItem()).NumeroNiveauDAcquisition, FAcquis);
  SousItem(0);
  EXPECT_EQ(LigneSousItem(), 0u);

  // Acquired last year: kept at another level and at 0; an item merely in progress last year
  // is not.
  const auto AnneeDerniere = [&](Cardinal AItem, Cardinal ANiveau) {
    // The row is written directly because its date, 25 May 2024, lies before the first day of the
    // year, and it is exactly that date, together with the level, that freezes it.
    return Article<TXiRelationEleveCompetence>([&](TypeRelationEleveCompetence& X) {
      X.NumeroEleve = FEleve;
      X.NumeroCompetence = AItem;
      X.NumeroRelationElevePilier = FLiens[0];
      X.NumeroNiveauDAcquisition = ANiveau;
      X.DateEvaluation = cRentreeCompetences - 100;
    });
  };
  // The item and the sub-item were brought back to no row just above. That leaves the combination
  // of pupil, item and link free, so the row made here is the only one the next requests can find.
  const Cardinal Fige = AnneeDerniere(FItems[0], FAcquis);
  const Cardinal Libre = AnneeDerniere(FItems[1], FEnCours);
  const Cardinal SousItemFige = Article<TXiRelationEleveSousItem>([&](TypeRelationEleveSousItem& X) {
    X.NumeroEleve = FEleve;
    X.NumeroSousItem = FSousItem;
    X.NumeroRelationElevePilier = FLiens[0];
    X.NumeroNiveauDAcquisition = FAcquis;
    X.Date = cRentreeCompetences - 100;
  });
  // The first round tries to lower the level, the second to delete the row. Both read the row by
  // the number kept from its creation, so a row deleted and made again would not pass for the
  // frozen one.
  for (Cardinal N : {FEnCours, Cardinal(0)}) {
    Item(N);
    SousItem(N);
    EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(Fige).NumeroNiveauDAcquisition, FAcquis);
    EXPECT_EQ(Table<TXiRelationEleveSousItem>().Lire(SousItemFige).NumeroNiveauDAcquisition, FAcquis);
  }
  // The row in progress has the same old date as the frozen one and still goes to the acquired
  // level. The date alone does not freeze; the acquired level is needed as well.
  Competences(Eleve(FEleve, Competence<TXiCompetence>(25, FItems[1], FAcquis, Jour(cJourCompetences))), FServices[0]);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(Libre).NumeroNiveauDAcquisition, FAcquis);
}

// The pupils of an Eleve element's children: the one who left last month is left out.
TEST_F(SaisieHttpCompetences, EleveParti) {
  // The outer element has no number: it groups the pupils named inside it and gives them all the
  // same level and item. The pupil who left is skipped without any message, so the answer stays
  // "ok" and only the tables show it.
  const String Eleves = u"<Eleve><Eleve N='" + Id<TXiEleve>(FEleve) + u"'/><Eleve N='" + Id<TXiEleve>(FParti) + u"'/>" +
                        Niveau(FEnCours) + Competence<TXiCompetence>(25, FItems[0], FAcquis) + u"</Eleve>";
  EXPECT_EQ(Competences(Eleves, FServices[0]), std::vector<String>{u"ok"});
  EXPECT_NE(LigneItem(FItems[0]), 0u);
  // His row would be on his own pillar link. Searching on FLiens[0] would give 0 even if a row had
  // been written for him.
  EXPECT_EQ(LigneItem(FItems[0], FParti, FLienParti), 0u);
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLienParti).NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[0]).NumeroNiveauDAcquisition, FEnCours);
}

// A group's service without class stands for the group's service in the pupil's class.
TEST_F(SaisieHttpCompetences, ServiceDeGroupe) {
  const Cardinal Groupe = Article<TXiGroupe>([](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"G3A"; });
  const Cardinal Matiere = Table<TXiService>().Lire(FServices[0]).NumeroMatiere;
  const auto Service = [&](Cardinal AClasse) {
    return Article<TXiService>([&](TypeService& X) {
      X.NumeroMatiere = Matiere;
      X.NumeroClasse = AClasse;
      X.NumeroGroupe = Groupe;
      X.NumeroProfesseur = FMartin;
    });
  };
  // The two services share subject, group and teacher and differ only by the class, 0 for the
  // first. The request names the first, but the pupil's pillar link created next is on the second,
  // so the entry succeeds only if the service is replaced by the one of his class.
  const Cardinal DuGroupe = Service(0), DansLaClasse = Service(FClasse);
  const Cardinal Lien = Article<TXiRelationElevePilierDeCompetence>([&](TypeRelationElevePilierDeCompetence& R) {
    R.NumeroEleve = FEleve;
    R.NumeroPilierDeCompetence = FPilier;
    R.NumeroPalier = FPalier;
    R.NumeroService = DansLaClasse;
  });
  EXPECT_EQ(Competences(Eleve(FEleve, Niveau(FEnCours) + Competence<TXiCompetence>(25, FItems[0], FAcquis)), DuGroupe),
            std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(Lien).NumeroNiveauDAcquisition, FEnCours);
  EXPECT_NE(LigneItem(FItems[0], FEleve, Lien), 0u);
}

// An evaluation's result entered with the competences: on its item (the father), none without
// a father; another teacher's evaluation refused.
TEST_F(SaisieHttpCompetences, EvaluationDansLesCompetences) {
  const Cardinal Evaluation = EvaluationDe(FMartin, FServices[0]);
  // The father tells which item of the evaluation the result belongs to. Without it the entry has
  // no link to write on: the first request below answers "ok" and stores nothing, the second, with
  // the father, stores the result.
  const String Pere = u"<CompetencePere G='25' N='" + Id<TXiCompetence>(FItems[0]) + u"'/>";
  EXPECT_EQ(Competences(Eleve(FEleve, Competence<TXiEvaluation>(29, Evaluation, FAcquis)), FServices[0]),
            std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().NombreArticles(), 0u);
  EXPECT_EQ(Competences(Eleve(FEleve, Competence<TXiEvaluation>(29, Evaluation, FAcquis, Jour(cJourCompetences) + Pere)),
                        FServices[0]),
            std::vector<String>{u"ok"});
  ASSERT_NE(Resultat(Evaluation, FItems[0]), 0u);
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().Lire(Resultat(Evaluation, FItems[0])).NumeroNiveauDAcquisition, FAcquis);

  // Dupont's service has the same subject and class as Martin's. Martin sends the request on his
  // own service, which he may use, so the refusal can only come from the evaluation named inside
  // it.
  const Cardinal ServiceDupont = Article<TXiService>([&](TypeService& X) {
    X.NumeroMatiere = Table<TXiService>().Lire(FServices[0]).NumeroMatiere;
    X.NumeroClasse = FClasse;
    X.NumeroProfesseur = FDupont;
  });
  const Cardinal DeDupont = EvaluationDe(FDupont, ServiceDupont);
  EXPECT_EQ(Competences(Eleve(FEleve, Competence<TXiEvaluation>(29, DeDupont, FAcquis, Pere)), FServices[0]),
            std::vector<String>{cRefus});
  EXPECT_EQ(Resultat(DeDupont, FItems[0]), 0u);
}

// Whoever has no right on the service or the pupil is refused, nothing written; the staff
// member of the pupil's class may.
TEST_F(SaisieHttpCompetences, CompetencesRefusees) {
  const String Corps = Eleve(FEleve, Niveau(FEnCours) + Competence<TXiCompetence>(25, FItems[0], FAcquis));
  // The same body is sent by another teacher, without a service, by the staff member of 3B and by
  // the pupil himself. It is sent once more further on by the staff member of 3A and accepted,
  // which shows that the body was valid and that the user or the service caused the refusals.
  const std::vector<String> Cas[] = {
      Competences(Corps, FServices[0], Espace_Professeur, Ident<TXiProfesseur>(FDupont)),
      Competences(Corps, 0, Espace_Professeur),
      Competences(Corps, FServices[0], Espace_Etablissement, Ident<TXiPersonnel>(FPersonnelAutre)),
      Competences(Corps, FServices[0], Espace_Eleve, Ident<TXiEleve>(FEleve)),
  };
  for (const auto& R : Cas) EXPECT_EQ(R, std::vector<String>{cRefus});
  EXPECT_EQ(Compte(), (std::array<Cardinal, 5>{0, 0, 0, 0, 0}));
  // The counts do not cover the pillar links, so the level sent in the body has to be checked here
  // on its own.
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[0]).NumeroNiveauDAcquisition, 0u);

  EXPECT_EQ(Competences(Corps, FServices[0], Espace_Etablissement, Ident<TXiPersonnel>(FPersonnel)),
            std::vector<String>{u"ok"});
  ASSERT_NE(LigneItem(FItems[0]), 0u);
  EXPECT_EQ(Table<TXiRelationEleveCompetence>().Lire(LigneItem(FItems[0])).GenreIndividu, tGI_Personnel);
}

// Hostile competences requests: the critical "Erreur xml", nothing stored, the journal masked.
TEST_F(SaisieHttpCompetences, CompetencesHostiles) {
  // This valid entry stands in every request below, before the faulty pupil where there is one. If
  // entries were stored as they are read, its level and observation would be found at the end. The
  // observation is also the text searched for in the journal.
  const String Bon = Eleve(FEleve, Niveau(FEnCours) + Valeur(u"Observation", TypeHttpString, u"Confidentiel"));
  String Trop;
  for (int I = 0; I < 4; ++I) Trop += Bon;
  // The cap is a global option and applies while the requests of the array run. Four pupils exceed
  // a cap of 3, and the other requests stay under it with two at most in a list, so they fail for
  // their own fault. The default must be put back once the array is filled, or the following tests
  // would keep the cap of 3.
  OptionsSaisieHttpCourantes.NombreMaxElements = 3;
  const std::vector<String> Cas[] = {
      Reponses(16, Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"<Pilier N='abc'/>" + Bon),
      Competences(Bon + u"<Eleve N='99999'/>", FServices[0]),
      Competences(Bon + u"<Eleve><Eleve N='-2'/></Eleve>", FServices[0]),
      Competences(Bon + Eleve(FEleve, u"<Competence G='25' N='99999'/>"), FServices[0]),
      Competences(Bon + Eleve(FEleve, u"<Competence G='29' N='" + Id<TXiCompetence>(FItems[0]) + u"'/>"), FServices[0]),
      Competences(Bon + Eleve(FEleve, u"<Competence G='28' N='12x'/>"), FServices[0]),
      Competences(Bon + Eleve(FEleve, u"<NiveauDAcquisition N='77777'/>"), FServices[0]),
      Competences(Trop, FServices[0]),
  };
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  for (const auto& R : Cas) EXPECT_EQ(R, std::vector<String>{cCritiqueXml});
  EXPECT_EQ(Compte(), (std::array<Cardinal, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[0]).NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(Table<TXiRelationElevePilierDeCompetence>().Lire(FLiens[0]).Observation, u"");
  const String J = Journal();
  // The request must have left an error line, and that line must not carry what was typed. The
  // first check keeps the second from passing on an empty journal.
  EXPECT_NE(J.find(u" > [Erreur] "), String::npos);
  EXPECT_EQ(J.find(u"Confidentiel"), String::npos) << StringVersUtf8(J);
}

// A teacher's evaluation made with its values, an item and a result dated today, then changed
// (its result removed at level 0, its item unlinked) and deleted.
TEST_F(SaisieHttpCompetences, EvaluationsDuProfesseur) {
  const String Valeurs = Valeur(u"DateValidation", TypeHttpDateTime, u"15/11/2024") +
                         Valeur(u"Descriptif", TypeHttpString, u"Exposé") + Valeur(u"AcquiseParDefaut", TypeHttpBoolean, u"1");
  // The result carries no date, unlike the one in the later change. It is expected at the clock's
  // day, 45597 without the half day, whereas the date sent later is kept as sent.
  const String Resultat_ = Eleve(FEleve, Competence<TXiCompetence>(25, FItems[0], FAcquis,
                                                                   Valeur(u"Observation", TypeHttpString, u"Clair")));
  EXPECT_EQ(Evaluations(u"<Palier N='" + Id<TXiPalier>(FPalier) + u"'/><Evaluation E='1' N='-1' L='Oral'>" + Valeurs +
                        Ref<TXiService>(u"Service", FServices[0]) + u"<Competence G='25' E='1' N='" +
                        Id<TXiCompetence>(FItems[0]) + u"'/>" + Resultat_ + u"</Evaluation>"),
            std::vector<String>{u"ok"});
  ASSERT_EQ(Table<TXiEvaluation>().NombreArticles(), 1u);
  const Cardinal E = Table<TXiEvaluation>().GetListeEvaluationsDIndividu(FMartin, tGI_Professeur).at(0);
  const TypeEvaluation X = Table<TXiEvaluation>().Lire(E);
  EXPECT_EQ(X.Libelle, u"Oral");
  EXPECT_EQ(X.NumeroService, FServices[0]);
  EXPECT_EQ(X.Descriptif, u"Exposé");
  // 15 November 2024 is 74 days after 2 September: 45537 + 74 = 45611.
  EXPECT_EQ(X.DateValidation, cRentreeCompetences + 74);
  EXPECT_TRUE(X.AcquiseParDefaut);
  ASSERT_NE(Resultat(E, FItems[0]), 0u);
  const TypeRelationEvaluationEleve R = Table<TXiRelationEvaluationEleve>().Lire(Resultat(E, FItems[0]));
  EXPECT_EQ(R.DateEvaluation, cJourCompetences);
  EXPECT_EQ(R.NumeroNiveauDAcquisition, FAcquis);
  EXPECT_EQ(R.Observation, u"Clair");

  const String N = u"N='" + Id<TXiEvaluation>(E) + u"'";
  // One request unlinks the first item, links the second and gives a result on the second, so the
  // link must be made before the result that hangs from it. AcquiseParDefaut is not sent and must
  // keep its value: an absent value leaves the field alone here, unlike an absent level.
  EXPECT_EQ(Evaluations(u"<Evaluation E='2' " + N + u" L='Écrit'>" + Valeur(u"Descriptif", TypeHttpString, u"Copie") +
                        u"<Competence G='25' E='3' N='" + Id<TXiCompetence>(FItems[0]) + u"'/><Competence G='25' E='1' N='" +
                        Id<TXiCompetence>(FItems[1]) + u"'/>" +
                        Eleve(FEleve, Competence<TXiCompetence>(25, FItems[1], FEnCours, Jour(cJourCompetences - 1))) +
                        u"</Evaluation>"),
            std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiEvaluation>().Lire(E).Libelle, u"Écrit");
  EXPECT_EQ(Table<TXiEvaluation>().Lire(E).Descriptif, u"Copie");
  EXPECT_TRUE(Table<TXiEvaluation>().Lire(E).AcquiseParDefaut);
  EXPECT_EQ(LienEvaluation(E, FItems[0]), 0u);
  ASSERT_NE(Resultat(E, FItems[1]), 0u);
  EXPECT_EQ(Table<TXiRelationEvaluationEleve>().Lire(Resultat(E, FItems[1])).DateEvaluation, cJourCompetences - 1);
  // Without a state attribute the evaluation itself is not changed, but its pupils are still
  // treated. The level 0 is sent as a missing level and removes the result.
  EXPECT_EQ(Evaluations(u"<Evaluation " + N + u">" + Eleve(FEleve, Competence<TXiCompetence>(25, FItems[1], 0)) +
                        u"</Evaluation>"),
            std::vector<String>{u"ok"});
  EXPECT_EQ(Resultat(E, FItems[1]), 0u);
  EXPECT_EQ(Evaluations(u"<Evaluation E='3' " + N + u"/>"), std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiEvaluation>().NombreArticles(), 0u);
}

// A staff member's evaluations: on his class, of the school-life subject made for it; on a class
// or a group that is not his, the evaluation's cancellation, the next one treated.
TEST_F(SaisieHttpCompetences, EvaluationsDuPersonnel) {
  const auto Creation = [&](const String& ARessource, const String& ATitre) {
    return u"<Evaluation E='1' N='-1' L='" + ATitre + u"'>" + ARessource + u"</Evaluation>";
  };
  const String Classe = u"<Ressource G='1' N='" + Id<TXiClasse>(FClasse) + u"'/>";
  // 3B is not kept in a field; it is found by the ident that follows 3A's, as created in SetUp.
  const String Autre = u"<Ressource G='1' N='" + Id<TXiClasse>(Table<TXiClasse>().NumeroDeIdent(
                                                      Ident<TXiClasse>(FClasse) + 1)) + u"'/>";
  const String Groupe = u"<Ressource G='2' N='" + Id<TXiGroupe>(FGroupeAutre) + u"'/>";
  // The two refused evaluations come first, so the third proves that a cancellation stops only its
  // own evaluation. The answer holds the two cancellations in the order of the request and nothing
  // for the one that succeeded.
  EXPECT_EQ(Evaluations(Creation(Autre, u"A") + Creation(Groupe, u"B") +
                            Creation(Classe + Ref<TXiService>(u"ServiceLVE", FServices[1]), u"Vie de classe"),
                        Espace_Etablissement, Ident<TXiPersonnel>(FPersonnel)),
            (std::vector<String>{Annulation(u"La classe de l'evaluation n'est pas une classe du personnel"),
                                 Annulation(u"Le groupe de l'evaluation n'est pas un groupe du personnel")}));
  ASSERT_EQ(Table<TXiEvaluation>().NombreArticles(), 1u);
  const Cardinal E = Table<TXiEvaluation>().GetListeEvaluationsDIndividu(FPersonnel, tGI_Personnel).at(0);
  const TypeEvaluation X = Table<TXiEvaluation>().Lire(E);
  EXPECT_EQ(X.Libelle, u"Vie de classe");
  EXPECT_EQ(X.NumeroRessource, FClasse);
  EXPECT_EQ(X.NumeroService, FServices[1]);
  // The evaluation keeps the language service it was given, yet its subject is the school-life one
  // and not that service's subject.
  EXPECT_EQ(Table<TXiMatiere>().Lire(X.NumeroMatiere).Code, u"VIESCOLAIRE");
  // Another staff member may not change it.
  EXPECT_EQ(Evaluations(u"<Evaluation E='3' N='" + Id<TXiEvaluation>(E) + u"'/>", Espace_Etablissement,
                        Ident<TXiPersonnel>(FPersonnelAutre)),
            std::vector<String>{Annulation(u"L'evaluation n'est pas modifiable par l'utilisateur")});
  EXPECT_EQ(Table<TXiEvaluation>().NombreArticles(), 1u);
}

// Without the web right the Part's critical error; a pupil's request, or a service another
// teacher teaches, "Droits insuffisants" for the whole request; another teacher's evaluation
// that evaluation's cancellation. Nothing is written.
TEST_F(SaisieHttpCompetences, EvaluationsRefusees) {
  const Cardinal DeMartin = EvaluationDe(FMartin, FServices[0]);
  // He is given neither a profile nor a class. The missing profile is reported first, as a
  // critical error that is thrown.
  const Cardinal SansDroits = Article<TXiPersonnel>([](TypePersonnel& X) { X.Nom = u"SANSDROITS"; });
  const String Nouvelle = u"<Evaluation E='1' N='-1' L='Oral'>" + Ref<TXiService>(u"Service", FServices[0]) + u"</Evaluation>";
  const String Resultats = u"<Evaluation N='" + Id<TXiEvaluation>(DeMartin) + u"'>" +
                           Eleve(FEleve, Competence<TXiCompetence>(25, FItems[0], FAcquis)) + u"</Evaluation>";
  // The refusals have three reaches. A missing web right raises an error; a pupil, or a service
  // taught by someone else, refuses the whole request, so the second evaluation sent by Dupont is
  // not made either; an evaluation of another teacher only gives that evaluation's cancellation.
  const std::pair<std::vector<String>, std::vector<String>> Cas[] = {
      {Evaluations(Nouvelle, Espace_Professeur, Ident<TXiProfesseur>(FDurand)),
       {u"leve: ResultatSaisieHttp [Erreur Critique] le professeur n'a pas l'autorisation pour modifier les evaluations"}},
      {Evaluations(Nouvelle, Espace_Etablissement, Ident<TXiPersonnel>(SansDroits)),
       {u"leve: ResultatSaisieHttp [Erreur Critique] le personnel n'a pas l'autorisation pour modifier les evaluations"}},
      {Evaluations(Nouvelle, Espace_Eleve, Ident<TXiEleve>(FEleve)), {cRefus}},
      {Evaluations(u"<Evaluation E='1' N='-2' L='Dupont'>" + Ref<TXiService>(u"Service", FServices[1]) +
                       u"</Evaluation>" + Nouvelle,
                   Espace_Professeur, Ident<TXiProfesseur>(FDupont)),
       {cRefus}},
      {Evaluations(Resultats, Espace_Professeur, Ident<TXiProfesseur>(FDupont)),
       {Annulation(u"L'evaluation n'est pas modifiable par l'utilisateur")}},
  };
  for (const auto& [Reponse, Attendue] : Cas) EXPECT_EQ(Reponse, Attendue);
  // The one evaluation and its one item are those EvaluationDe wrote at the start. The third count
  // at 0 shows that Dupont's result on Martin's evaluation was not stored.
  EXPECT_EQ(Compte(), (std::array<Cardinal, 5>{0, 0, 0, 1, 1}));
}

// Hostile evaluations requests: the critical "Erreur xml", nothing stored, the journal masked.
TEST_F(SaisieHttpCompetences, EvaluationsHostiles) {
  const Cardinal E = EvaluationDe(FMartin, FServices[0]);
  const String Bonne = u"<Evaluation E='1' N='-1' L='Secrete'>" + Ref<TXiService>(u"Service", FServices[0]) + u"</Evaluation>";
  // A valid creation always precedes the faulty evaluation, so a count of evaluations above 1 at
  // the end would show that the first had been stored before the error. With the default state,
  // the existing evaluation is named without a state attribute and only its content is treated.
  const auto Sur = [&](const String& AContenu, const char16_t* AEtat = u"") {
    return Evaluations(Bonne + u"<Evaluation " + AEtat + u" N='" + Id<TXiEvaluation>(E) + u"'>" + AContenu + u"</Evaluation>");
  };
  String Trop;
  for (int I = 0; I < 4; ++I) Trop += Bonne;
  OptionsSaisieHttpCourantes.NombreMaxElements = 3;
  const std::vector<String> Cas[] = {
      Evaluations(Bonne + u"<Evaluation E='2' N='99999'/>"),
      Evaluations(Bonne + u"<Evaluation E='3' N='x1'/>"),
      Evaluations(u"<Evaluation E='1' N='-1' L='Secrete'><Service N='99999'/></Evaluation>"),
      Sur(u"<Competence G='25' E='1' N='99999'/>"),
      Sur(u"<Competence G='28' E='3' N='-5'/>"),
      Sur(u"<Eleve N='99999'/>"),
      Sur(Eleve(FEleve, u"<Competence G='25' N='" + Id<TXiCompetence>(FItems[0]) + u"'><NiveauDAcquisition N='abc'/></Competence>")),
      Evaluations(Trop),
  };
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  for (const auto& R : Cas) EXPECT_EQ(R, std::vector<String>{cCritiqueXml});
  // The same counts as before the requests: the evaluation and item link prepared at the start,
  // and none of the creations titled "Secrete", whose title must not be in the journal either.
  EXPECT_EQ(Compte(), (std::array<Cardinal, 5>{0, 0, 0, 1, 1}));
  const String J = Journal();
  EXPECT_NE(J.find(u" > [Erreur] "), String::npos);
  EXPECT_EQ(J.find(u"Secrete"), String::npos) << StringVersUtf8(J);
}

}  // namespace
}  // namespace qv
