// The verifiers of the marks side: tests, marks, test links, coefficients, report-card layouts
// and grading-period relations, each case seeded in a school base and run by the base's
// verifier, without then with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "school/services/assessment/ServicesDevoirs.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/Type_Note.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurDor_RelationDevoirService.h"

namespace qv {
namespace test {
namespace {

// Seeds a school base with faulty and sound marks-side records, runs the verifier over it, looks
// for the expected lines in the report, then runs the corrector and reads the tables back. SetUp
// lays the common ground (main header, level, subject, class, period, year, teacher, services),
// and the helpers add records to it, returning record numbers that the next helpers take as
// references. A record therefore has to be created before whatever names it. The cases of one test
// mostly share one base and one run, so they are told apart by the record number at the end of a
// report line. FIdent, the counter behind identifiers and generated names, is shared by the whole
// fixture.
class VerificateursNotation : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TXiEnteteCP& T = *FBase->ChercherTable<TXiEnteteCP>();
    TypeEnteteCP E;
    T.InitialiserContenu(E);
    E.Ident = ++FIdent;
    E.OrigineCreation = OCE_Pre_Principal;
    E.Libelle = u"Principal";
    FEntete = T.CreerArticleSansControle(E);
    // Naming the header as the main one is a step of its own after creating it.
    // EnteteEtBulletinParDefaut expects this number to replace an unknown header.
    T.SetNumeroEntetePrincipal(FEntete);
    // Classes of a level and subjects of a meta-subject related to it, as the services want.
    FNiveau = ArticleEssai<TXiNiveau>(*FBase, FIdent, [](TypeNiveau& N) { N.Libelle = u"Sixième"; });
    FMeta = ArticleEssai<TXiMetaMatiere>(*FBase, FIdent, [](TypeMetaMatiere& M) { M.Libelle = u"Sciences"; });
    ArticleEssai<TXiRelationNiveauMetaMatiere>(*FBase, FIdent, [&](TypeRelationNiveauMetaMatiere& R) {
      R.NumeroNiveau = FNiveau;
      R.NumeroMetaMatiere = FMeta;
    });
    // Classe() copies FNiveau into its record and NouvelleMatiere() copies FMeta, so both must be
    // set by now; called earlier they would write 0.
    FClasse = Classe(Trimestrielle);
    FMatiere = NouvelleMatiere();
    FPeriode = ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [](TypePeriodeNotation& P) { P.Libelle = u"T1"; });
    PreparerAnnee(*FBase);
    // The first date comes from the year's parameters, so it is read after PreparerAnnee.
    // Memberships start on it and tests are dated from it.
    FDebut = FBase->Parametres<TParametresAnnee>()->GetPremiereDate();
    FProf = ArticleEssai<TXiProfesseur>(*FBase, FIdent, [](TypeProfesseur& P) { P.Nom = u"Martin"; });
    Creer<TServiceRelationPeriodeNotationService>(Liste(), FBase);
    Creer<TServiceDevoir>(Liste(), FBase);
    Creer<TServiceRelationDevoirService>(Liste(), FBase);
    Creer<TServiceNoteDEleve>(Liste(), FBase);
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  // Corrects the shared base in place, so what a plain verification must show or leave untouched
  // has to be checked before this call. It can also throw, as
  // PeriodePrincipalePerdueSansRemplacante expects.
  String Corriger() { return CorrigerBase(FBase); }

  Cardinal Periode(const char16_t* ALibelle) {
    return ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [&](TypePeriodeNotation& P) { P.Libelle = ALibelle; });
  }
  // AGenre matters beyond the class itself: in LiensManquantsDUnDevoirDeServiceSansClasse it
  // decides which built-in period a created link receives.
  Cardinal Classe(TypeGenreNotation AGenre) {
    return ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) {
      C.Nom = u"C" + IntToStr(FIdent);
      C.NumeroNiveau = FNiveau;
      C.GenreNotation = AGenre;
    });
  }
  Cardinal Groupe() {
    return ArticleEssai<TXiGroupe>(*FBase, FIdent, [&](TypeGroupe& G) {
      G.NomVELTRAC = u"G" + IntToStr(FIdent);
      G.NomKRT = G.NomVELTRAC;
    });
  }
  Cardinal Eleve(const char16_t* ANom) {
    return ArticleEssai<TXiEleve>(*FBase, FIdent, [&](TypeEleve& E) { E.Nom = ANom; });
  }
  // The student in the class or group from the year's first day to its last.
  void Membre(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve) {
    // The membership starts at FDebut and has no end date, so it covers a test made by Devoir(),
    // dated FDebut + 30.
    CreerRelationSansControle(*FBase, AGenre, ARessource, AEleve, FDebut, DateSansFin, FIdent);
  }
  Cardinal Devoir(Cardinal AService) {
    return ArticleEssai<TXiDevoir>(*FBase, FIdent, [&](TypeDevoir& D) {
      D.NumeroService = AService;
      D.DateDevoir = FDebut + 30;
    });
  }
  // ASecondaire at 0 means the link has no secondary period. The numbers are written as given,
  // which lets a case pass 9999 for a main period that is lost.
  Cardinal Lien(Cardinal ADevoir, Cardinal AService, Cardinal APrincipale, Cardinal ASecondaire = 0) {
    return ArticleEssai<TXiRelationDevoirService>(*FBase, FIdent, [&](TypeRelationDevoirService& R) {
      R.NumeroDevoir = ADevoir;
      R.NumeroService = AService;
      R.NumeroPeriodeNotationPrincipale = APrincipale;
      R.NumeroPeriodeNotationSecondaire = ASecondaire;
    });
  }
  // AActive set to false seeds a relation that exists but is switched off, a different fault from
  // having no relation at all.
  Cardinal PeriodeDeService(Cardinal AService, Cardinal APeriode, bool AActive = true) {
    return ArticleEssai<TXiRelationPeriodeNotationService>(*FBase, FIdent, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = AService;
      R.NumeroPeriodeNotation = APeriode;
      R.PeriodeActive = AActive;
    });
  }
  Cardinal Note(Cardinal ADevoir, Cardinal AEleve, TypeNote ANote) {
    return ArticleEssai<TXiNoteDEleve>(*FBase, FIdent, [&](TypeNoteDEleve& N) {
      N.NumeroDevoir = ADevoir;
      N.NumeroEleve = AEleve;
      N.Note = ANote;
    });
  }
  // A subject of its own, so that each case's services are apart.
  Cardinal NouvelleMatiere() {
    return ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) {
      M.Code = u"M" + IntToStr(FIdent);
      M.Libelle = M.Code;
      M.NumeroMetaMatiere = FMeta;
    });
  }
  // Builds the whole line expected in the report: the message, then the link table and the link's
  // number. That number ties a message to one case when several links sit in the same base.
  String Standard(const String& ATexte, Cardinal ALien) const {
    return Format(u"%s (Table TXiRelationDevoirService ArticleNumero %d)", {ATexte, ALien});
  }
  TXiRelationDevoirService& Liens() { return *FBase->Table<TXiRelationDevoirService>(); }

  // FIdent starts at 1000 and feeds both identifiers and names such as C, G or M followed by the
  // number. The other fields hold 0, the value for no record, until SetUp fills them.
  Cardinal FIdent = 1000, FNiveau = 0, FMeta = 0, FEntete = 0, FClasse = 0, FMatiere = 0, FPeriode = 0, FProf = 0;
  TDateTime FDebut = 0;
};

// A coefficient's class is checked outside a simulation only (0 is no class); 65535 and 65534
// are no coefficients; each fault deletes the coefficient.
TEST_F(VerificateursNotation, CoefficientsGeneraux) {
  const Cardinal Simulation =
      ArticleEssai<TXiSimulation>(*FBase, FIdent, [](TypeSimulation& S) { S.Libelle = u"Essai"; });
  struct Cas {
    bool DansSimulation;
    bool AvecClasse;
    Word Valeur;
    const char16_t* Erreur;  // nullptr: passes
  };
  // The rows come in pairs around each limit. Without class, 256 passes in a simulation and fails
  // outside one; with a class, 65533 passes while 65534 fails even in a simulation.
  const Cas cCas[] = {
      {true, false, 256, nullptr},
      {true, true, 256, nullptr},
      {false, true, 256, nullptr},
      {false, true, 65533, nullptr},
      {false, false, 256, u"NumeroClasse incorrect"},
      {false, true, 65535, u"Coefficient général avec valeur incorrecte"},
      {true, true, 65534, u"Coefficient général avec valeur incorrecte"},
  };
  TXiCoefficientGeneral& T = *FBase->Table<TXiCoefficientGeneral>();
  std::vector<Cardinal> Numeros;
  for (const Cas& C : cCas) {
    const Cardinal Matiere =
        ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) { M.Code = u"M" + IntToStr(FIdent); });
    const Cardinal N = ArticleEssai<TXiCoefficientGeneral>(*FBase, FIdent, [&](TypeCoefficientGeneral& G) {
      G.NumeroMatiere = Matiere;  // one per case: the key is unique
      G.NumeroPeriodeNotation = FPeriode;
      G.NumeroSimulation = C.DansSimulation ? Simulation : 0;
      G.NumeroClasse = C.AvecClasse ? FClasse : 0;
      G.Coefficient = C.Valeur;
      G.NumeroJeuCoefficient = 0;
    });
    // Numeros stays parallel to cCas, so one index gives both the row and the record seeded for
    // it.
    Numeros.push_back(N);
  }
  const String Texte = Verifier();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    const String Ligne = Format(u"%s (Table TXiCoefficientGeneral ArticleNumero %d)",
                                {String(cCas[I].Erreur ? cCas[I].Erreur : u""), Integer(Numeros[I])});
    EXPECT_EQ(cCas[I].Erreur != nullptr, LigneDuRapport(Texte, Ligne)) << I << "\n" << StringVersUtf8(Texte);
    // A run without correction must leave even the faulty coefficients in the table; their
    // deletion is checked after Corriger.
    EXPECT_TRUE(T.ArticleExiste(Numeros[I])) << I;
  }
  Corriger();
  for (size_t I = 0; I < std::size(cCas); ++I) EXPECT_EQ(cCas[I].Erreur == nullptr, T.ArticleExiste(Numeros[I])) << I;
}

// A report-card layout naming no header takes the main one; a class's grading-period relation
// naming no layout takes the standard layout.
TEST_F(VerificateursNotation, EnteteEtBulletinParDefaut) {
  TXiBulletin& Bulletins = *FBase->Table<TXiBulletin>();
  const Cardinal Standard = ArticleEssai<TXiBulletin>(*FBase, FIdent, [&](TypeBulletin& B) {
    B.Nom = u"Standard";
    B.OrigineCreation = OCB_Pre_Standard;
    B.NumeroEntete = FEntete;
  });
  // The standard layout is known to the table by this number, not by its name. It is the value the
  // relation below must receive.
  Bulletins.SetNumeroBulletinStandard(Standard);
  const Cardinal SansEntete = ArticleEssai<TXiBulletin>(*FBase, FIdent, [&](TypeBulletin& B) {
    B.Nom = u"Perso";
    // 9999 is a header number that leads to no record, so the corrector has to replace it with
    // FEntete.
    B.NumeroEntete = 9999;
  });
  const Cardinal Relation =
      ArticleEssai<TXiRelationPeriodeNotationClasse>(*FBase, FIdent, [&](TypeRelationPeriodeNotationClasse& R) {
        R.NumeroClasse = FClasse;
        R.NumeroPeriodeNotation = FPeriode;
        R.NumeroBulletin = 9999;
      });
  Verifier();
  EXPECT_EQ(Bulletins.Lire(SansEntete).NumeroEntete, 9999u);
  Corriger();
  EXPECT_EQ(Bulletins.Lire(SansEntete).NumeroEntete, FEntete);
  EXPECT_EQ(FBase->Table<TXiRelationPeriodeNotationClasse>()->Lire(Relation).NumeroBulletin, Standard);
}

// A link's lost main period: its secondary period when set, else the period of its service's
// first relation whose marks are open.
TEST_F(VerificateursNotation, PeriodePrincipalePerdueRemplacee) {
  const Cardinal P2 = Periode(u"T2"), P3 = Periode(u"T3");
  struct Cas {
    Cardinal Secondaire;
    Cardinal Relation;  // the service's one relation
    Cardinal Attendue;
  };
  // In the first row the link's secondary period P3 becomes its main one. In the second there is
  // no secondary period, so the service's relation supplies P2.
  const Cas cCas[] = {{P3, P3, P3}, {0, P2, P2}};
  std::vector<Cardinal> Numeros;
  for (const Cas& C : cCas) {
    const Cardinal S = Service(GS_Matiere, NouvelleMatiere(), FClasse, 0, FProf);
    PeriodeDeService(S, C.Relation);
    Numeros.push_back(Lien(Devoir(S), S, 9999, C.Secondaire));
  }
  const String Texte = Corriger();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    EXPECT_TRUE(LigneDuRapport(Texte, Standard(u"Modification article effectuée", Numeros[I]))) << StringVersUtf8(Texte);
    EXPECT_EQ(Liens().Lire(Numeros[I]).NumeroPeriodeNotationPrincipale, cCas[I].Attendue) << I;
  }
}

// No secondary period and no open relation: the corrector says it could not, the link is kept;
// in a whole correcting run the period check then creates the relation of the lost period
// without a guard, which is refused and ends the run.
TEST_F(VerificateursNotation, PeriodePrincipalePerdueSansRemplacante) {
  const Cardinal S = Service(GS_Matiere, FMatiere, FClasse, 0, FProf);
  const Cardinal L = Lien(Devoir(S), S, 9999);
  // The corrector is run alone first because the whole run below throws and so returns no report
  // to read. Called directly, it hands its message back through E.
  const TRef<ICorrecteurArticle> C =
      CreerCorrecteur<TCorrecteurPeriodePrimaireDeRelationDevoirService>(u"NumeroPeriodeNotationPrincipale");
  ASSERT_TRUE(C->Accepter(FBase, &Liens()));
  TRef<IErreur> E;
  C->Corriger(L, E);
  EXPECT_EQ(TexteErreur(E), Standard(u"Modification article impossible", L) + u"\n");
  EXPECT_EQ(Liens().Lire(L).NumeroPeriodeNotationPrincipale, 9999u);
  // The direct call left 9999 in the link, so the whole run meets the same lost period and fails
  // on it. The link must still be there afterwards.
  EXPECT_THROW(Corriger(), Exception);
  EXPECT_TRUE(Liens().ArticleExiste(L));
}

// A link of a class's group service whose test is on that service: when every marked student is
// in the group at the test's date, a run without correction says the test will move to the
// service's parent and changes nothing, a correcting run moves it; one student out of the group
// makes the link faulty, deleted with correction.
TEST_F(VerificateursNotation, DevoirDeplaceVersLeServiceAttendu) {
  struct Cas {
    bool TousDansLeGroupe;
  };
  const Cas cCas[] = {{true}, {false}};
  struct Seme {
    Cardinal Pere, Devoir, Lien;
  };
  std::vector<Seme> Semes;
  for (const Cas& C : cCas) {
    // A subject and a group for each case keep the services of one case from counting as relatives
    // of the other's.
    const Cardinal M = NouvelleMatiere(), G = Groupe();
    const Cardinal Pere = Service(GS_Matiere, M, FClasse, 0, FProf);
    // The test and its link both sit on this service, which has class and group and names Pere as
    // its parent. Pere has the same subject and class but no group, and is where the test must end
    // up.
    const Cardinal DeGroupe = Service(GS_Matiere, M, FClasse, G, FProf, Pere);
    PeriodeDeService(Service(GS_Matiere, M, 0, G, FProf), FPeriode);
    const Cardinal D = Devoir(DeGroupe);
    // FIdent in the names keeps the students of the two cases distinct. The pointer from c_str()
    // is valid just until its own initialiser ends, so Eleve must not keep it.
    const Cardinal Dedans = Eleve((u"Dedans" + IntToStr(FIdent)).c_str()), Dehors = Eleve((u"Dehors" + IntToStr(FIdent)).c_str());
    for (const Cardinal E : {Dedans, Dehors}) Membre(TypeGenreRessource::Classe, FClasse, E);
    Membre(TypeGenreRessource::Groupe, G, Dedans);
    Note(D, Dedans, ComposerNote(12, 0));
    // Dehors is in the class but outside the group in both cases. Without a mark he does not
    // count, so the first case is movable; his 8 is what makes the second link faulty.
    if (!C.TousDansLeGroupe) Note(D, Dehors, ComposerNote(8, 0));
    Semes.push_back({Pere, D, Lien(D, DeGroupe, FPeriode)});
  }
  const TXiDevoir& Devoirs = *FBase->Table<TXiDevoir>();
  const String Texte = Verifier();
  const String Incoherent = u"NumeroService incohérent";
  const auto Deplacement = [&](const Seme& ASeme) {
    return Standard(Format(u"Le devoir %d sera déplacé dans le service %d", {ASeme.Devoir, ASeme.Pere}), ASeme.Lien);
  };
  EXPECT_TRUE(LigneDuRapport(Texte, Deplacement(Semes[0]))) << StringVersUtf8(Texte);
  // The two messages exclude each other: a link gets the announcement of a move or the
  // incoherence, so each case is checked for one and against the other.
  EXPECT_FALSE(LigneDuRapport(Texte, Standard(Incoherent, Semes[0].Lien)));
  EXPECT_FALSE(LigneDuRapport(Texte, Deplacement(Semes[1])));
  EXPECT_TRUE(LigneDuRapport(Texte, Standard(Incoherent, Semes[1].Lien))) << StringVersUtf8(Texte);
  for (const Seme& S : Semes) EXPECT_NE(Devoirs.Lire(S.Devoir).NumeroService, S.Pere);

  const String Correction = Corriger();
  // The announcement belongs to the run without correction; here the move is carried out instead,
  // and the link survives it.
  EXPECT_FALSE(LigneDuRapport(Correction, Deplacement(Semes[0]))) << StringVersUtf8(Correction);
  EXPECT_EQ(Devoirs.Lire(Semes[0].Devoir).NumeroService, Semes[0].Pere);
  EXPECT_TRUE(Liens().ArticleExiste(Semes[0].Lien));
  // In the faulty case the link is what goes: the test is not moved to the parent.
  EXPECT_NE(Devoirs.Lire(Semes[1].Devoir).NumeroService, Semes[1].Pere);
  EXPECT_FALSE(Liens().ArticleExiste(Semes[1].Lien));
}

// The grading-period relations of a link's periods with its service: missing or inactive, each
// reported (both periods' faults together), then created or activated; a secondary period of 0
// asks for nothing.
TEST_F(VerificateursNotation, RelationsPeriodesDuLien) {
  const Cardinal Secondaire = Periode(u"S2");
  enum TEtat { Absente, Inactive, Active };
  struct Cas {
    TEtat Principale;
    TEtat SecondaireEtat;  // Absente with ASecondaire 0: no secondary period
    bool AvecSecondaire;
    // The single words "principale" and "secondaire" are short forms, expanded through Manque into
    // the full message with period and service numbers. Any other text is already the complete
    // message.
    std::vector<const char16_t*> Textes;
  };
  const String Manque = u"Il n'y a pas de RelationPeriodeNotationService pour la période %s (%d) et le service (%d)";
  const Cas cCas[] = {
      {Absente, Absente, false, {u"principale"}},
      {Inactive, Active, true, {u"La période notation principale n'est pas active"}},
      {Inactive, Inactive, true,
       {u"La période notation principale n'est pas active", u"La période notation secondaire n'est pas active"}},
      {Active, Absente, true, {u"secondaire"}},
      {Active, Active, true, {}},
  };
  struct Seme {
    Cardinal Service, Lien;
  };
  std::vector<Seme> Semes;
  for (const Cas& C : cCas) {
    const Cardinal S = Service(GS_Matiere, NouvelleMatiere(), FClasse, 0, FProf);
    // Absente seeds nothing, while Inactive and Active both seed a relation and differ by its
    // flag. The first row thus has no relation at all, the second has one switched off.
    if (C.Principale != Absente) PeriodeDeService(S, FPeriode, C.Principale == Active);
    if (C.AvecSecondaire && C.SecondaireEtat != Absente) PeriodeDeService(S, Secondaire, C.SecondaireEtat == Active);
    Semes.push_back({S, Lien(Devoir(S), S, FPeriode, C.AvecSecondaire ? Secondaire : 0)});
  }
  const String Texte = Verifier();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    const Seme& S = Semes[I];
    for (const char16_t* T : cCas[I].Textes) {
      // The entries are turned into String so that their contents are compared; comparing the
      // pointers would compare addresses. For the first row this gives the missing relation of the
      // main period, with FPeriode and that row's service.
      const String Ligne = String(T) == u"principale"   ? Format(Manque, {String(T), FPeriode, S.Service})
                           : String(T) == u"secondaire" ? Format(Manque, {String(T), Secondaire, S.Service})
                                                        : String(T);
      EXPECT_TRUE(LigneDuRapport(Texte, Standard(Ligne, S.Lien))) << I << "\n" << StringVersUtf8(Texte);
    }
    if (cCas[I].Textes.empty()) {
      // The closing bracket ends the number, so link 12 is not mistaken for link 123.
      EXPECT_EQ(Texte.find(u"ArticleNumero " + IntToStr(S.Lien) + u")"), String::npos) << StringVersUtf8(Texte);
    }
  }
  Corriger();
  const TXiRelationPeriodeNotationService& Relations = *FBase->Table<TXiRelationPeriodeNotationService>();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    const Cardinal P = Relations.GetNumeroRelationDeService(FPeriode, Semes[I].Service);
    // GetNumeroRelationDeService gives 0 when there is no relation, so the test stops here before
    // Lire is asked for record 0.
    ASSERT_NE(P, 0u) << I;
    EXPECT_TRUE(Relations.Lire(P).PeriodeActive) << I;
    const Cardinal R = Relations.GetNumeroRelationDeService(Secondaire, Semes[I].Service);
    // A relation for the secondary period must exist exactly when the link names one; the first
    // row shows that the corrector does not create one needlessly.
    EXPECT_EQ(R != 0, cCas[I].AvecSecondaire) << I;
    if (R != 0) {
      EXPECT_TRUE(Relations.Lire(R).PeriodeActive) << I;
    }
    EXPECT_EQ(Relations.GetNumeroRelationDeService(0, Semes[I].Service), 0u) << I;
  }
  // The fragment is the part of Manque common to both periods, so one search covers main and
  // secondary. Activation is checked above through PeriodeActive.
  EXPECT_EQ(Verifier().find(u"RelationPeriodeNotationService pour"), String::npos);
}

// A test of a service without class with three children, one linked: two links missing, made
// with the first built-in period of each child's class's marking.
TEST_F(VerificateursNotation, LiensManquantsDUnDevoirDeServiceSansClasse) {
  TXiPeriodeNotation& Periodes = *FBase->Table<TXiPeriodeNotation>();
  const Cardinal Trimestre1 = Periode(u"Trimestre 1"), Semestre1 = Periode(u"Semestre 1");
  // These calls tie the two seeded periods to the built-in first term and first semester. The
  // corrector picks the period of a new link among the built-in ones, and the checks below expect
  // these record numbers.
  Periodes.AjouterPeriodePredefinie(Trimestre1);
  Periodes.SetNumeroPeriodePredefinie(Trimestre1, pnTrimestre1);
  Periodes.AjouterPeriodePredefinie(Semestre1);
  Periodes.SetNumeroPeriodePredefinie(Semestre1, pnSemestre1);
  const Cardinal G = Groupe();
  // The root has a group but no class; the three children name it as parent and each has its own
  // class, which is where their marking comes from.
  const Cardinal Racine = Service(GS_Matiere, FMatiere, 0, G, FProf);
  const Cardinal Trimestriel = Service(GS_Matiere, FMatiere, Classe(Trimestrielle), G, FProf, Racine);
  const Cardinal Semestriel = Service(GS_Matiere, FMatiere, Classe(Semestrielle), G, FProf, Racine);
  const Cardinal Lie = Service(GS_Matiere, FMatiere, Classe(Trimestrielle), G, FProf, Racine);
  const Cardinal D = Devoir(Racine);
  // This link leaves two of the three children without one, hence the 2 expected in the report.
  Lien(D, Lie, Trimestre1);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"2 RelationsDevoirService manquantes"), String::npos) << StringVersUtf8(Texte);
  // A result of 0 means no link between the test and the service: the plain verification counts
  // the missing links without creating them.
  EXPECT_EQ(Liens().GetNumeroRelation(D, Trimestriel), 0u);
  Corriger();
  const Cardinal L1 = Liens().GetNumeroRelation(D, Trimestriel), L2 = Liens().GetNumeroRelation(D, Semestriel);
  ASSERT_NE(L1, 0u);
  ASSERT_NE(L2, 0u);
  EXPECT_EQ(Liens().Lire(L1).NumeroPeriodeNotationPrincipale, Trimestre1);
  EXPECT_EQ(Liens().Lire(L2).NumeroPeriodeNotationPrincipale, Semestre1);
  EXPECT_EQ(Liens().Lire(L2).NumeroPeriodeNotationSecondaire, 0u);
  // The count is left out of the search, so a message with any remaining number of missing links
  // would be caught.
  EXPECT_EQ(Verifier().find(u"RelationsDevoirService manquantes"), String::npos);
}

// The marks of a student without class at the test's date: reported; the correction deletes the
// absent mark and leaves the 12, reported again.
TEST_F(VerificateursNotation, NoteSansClasseALaDateDuDevoir) {
  const Cardinal S = Service(GS_Matiere, FMatiere, FClasse, 0, FProf);
  // With this relation and the link below, the link's period is in order; otherwise the run would
  // also report and create the missing relation.
  PeriodeDeService(S, FPeriode);
  const Cardinal D = Devoir(S);
  Lien(D, S, FPeriode);
  const Cardinal Absent = Eleve(u"Absent"), Note12 = Eleve(u"Douze"), Inscrit = Eleve(u"Inscrit");
  Membre(TypeGenreRessource::Classe, FClasse, Inscrit);
  const Cardinal NAbsent = Note(D, Absent, cNoteAbsent), N12 = Note(D, Note12, ComposerNote(12, 0));
  // Inscrit has the same absent mark as Absent but belongs to the class. Its survival shows that
  // the missing class, not the absent mark alone, leads to deletion.
  const Cardinal NInscrit = Note(D, Inscrit, cNoteAbsent);
  const String Debut = u"Vérification > L'élève ", Milieu = u" mais pas de classe à la date du devoir ";
  // Looks for a single report line holding both the student's name and the missing-class text. The
  // text is cut at the line end so that the two parts cannot come from different lines, and the
  // search resumes at P + 1 because the same student may appear earlier in another message. On a
  // last line without line feed, substr simply stops at the end of the text.
  const auto Signale = [&](const String& ATexte, const String& ANom) {
    for (size_t P = ATexte.find(Debut + ANom); P != String::npos; P = ATexte.find(Debut + ANom, P + 1)) {
      const size_t Fin = ATexte.find(u'\n', P);
      if (ATexte.substr(P, Fin - P).find(Milieu) != String::npos) return true;
    }
    return false;
  };
  const String Texte = Verifier();
  EXPECT_TRUE(Signale(Texte, u"Absent")) << StringVersUtf8(Texte);
  EXPECT_TRUE(Signale(Texte, u"Douze"));
  EXPECT_FALSE(Signale(Texte, u"Inscrit"));
  Corriger();
  const TXiNoteDEleve& Notes = *FBase->Table<TXiNoteDEleve>();
  EXPECT_FALSE(Notes.ArticleExiste(NAbsent));
  EXPECT_TRUE(Notes.ArticleExiste(N12));
  EXPECT_TRUE(Notes.ArticleExiste(NInscrit));
  // A fresh verification shows the state left behind: Douze is still reported because his 12 was
  // kept, while Absent is no longer named, his mark being gone.
  const String Apres = Verifier();
  EXPECT_TRUE(Signale(Apres, u"Douze")) << StringVersUtf8(Apres);
  EXPECT_FALSE(Signale(Apres, u"Absent"));
}

}  // namespace
}  // namespace test
}  // namespace qv
